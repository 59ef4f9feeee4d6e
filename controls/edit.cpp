#include "controls/edit.h"

#include <qdrawutil.h>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int BevelWidth = 2;
constexpr int BorderWidth = 2;
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControl(static_cast<QLineEdit&>(*this)) {
  // The field draws the platform's sunken border itself, and the bevel inside it.
  setFrame(false);
  SetTileBevel(false);
  connect(this, &QLineEdit::textChanged, this, [this] { Notify(OnChange); });
}

void TEdit::SetFont(const TFont& font) { ApplyFont(*this, font, QPalette::Text); }

void TEdit::SetTileBevel(bool tile_bevel) {
  tile_bevel_ = tile_bevel;
  setTextMargins(FrameWidth(), FrameWidth(), FrameWidth(), FrameWidth());
  update();
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& text) { setText(QString::fromStdString(text)); }

int TEdit::FrameWidth() const { return BorderWidth + (tile_bevel_ ? BevelWidth : 0); }

int TEdit::AutoHeight() const { return fontMetrics().height() + 2 * FrameWidth(); }

void TEdit::keyPressEvent(QKeyEvent* event) {
  constexpr auto CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const QString typed = event->text();
  const bool is_typed_character =
      (event->modifiers() & CommandModifiers) == 0 && !typed.isEmpty() && typed.at(0).isPrint();
  if (numbers_only_ && is_typed_character &&
      !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const bool by_keyboard = event->reason() == Qt::TabFocusReason ||
                           event->reason() == Qt::BacktabFocusReason ||
                           event->reason() == Qt::ActiveWindowFocusReason;
  if (by_keyboard) selectAll();
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), true);
  if (!tile_bevel_) return;
  // Etched: a lowered outer and a raised inner line, one pixel each.
  const QRect inside =
      rect().marginsRemoved(QMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth));
  qDrawShadeRect(&painter, inside, palette(), true, 1, 0);
}
