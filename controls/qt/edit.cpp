#include "controls/edit.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "controls/form.h"
#include "controls/qt/font.h"
#include "controls/qt/native_control.h"
#include "controls/rules/field.h"

namespace {

// A line edit that draws the platform's sunken border itself, and the bevel inside it.
class EditWidget final : public QLineEdit {
 public:
  explicit EditWidget(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    SetTileBevel(false, FieldFrameWidth(false));
  }

  // The text stands inside the frame, `frame_width` on each side.
  void SetTileBevel(bool tile_bevel, int frame_width) {
    tile_bevel_ = tile_bevel;
    setTextMargins(frame_width, frame_width, frame_width, frame_width);
    update();
  }

  bool numbers_only = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    constexpr auto CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString typed = event->text();
    // What QLineEdit would insert: printable characters and the invisible format ones.
    const bool is_typed_character =
        (event->modifiers() & CommandModifiers) == 0 && !typed.isEmpty() &&
        (typed.at(0).isPrint() || typed.at(0).category() == QChar::Other_Format);
    if (numbers_only && is_typed_character &&
        !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
      event->ignore();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
    if (!tile_bevel_) return;
    // Etched: a lowered outer and a raised inner line, one pixel each.
    constexpr int Border = FieldBorderWidth;
    const QRect inside = rect().marginsRemoved(QMargins(Border, Border, Border, Border));
    qDrawShadeRect(&painter, inside, palette(), true, 1, 0);
  }

 private:
  bool tile_bevel_ = false;
};

}  // namespace

// The control owns the native, and the native the widget it is given (native_control.h).
TEdit::TEdit(TForm* parent)
    : TControl(parent, MakeNative<TNativeControl>(new EditWidget(&WidgetOf(*parent)))) {
  auto& edit = WidgetOf<QLineEdit>(*this);
  QObject::connect(&edit, &QLineEdit::textChanged, &edit, [this, &edit](const QString& text) {
    FallBackForMissingGlyphs(edit, text);
    Notify(OnChange);
  });
}

std::string TEdit::Text() const { return WidgetOf<QLineEdit>(*this).text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  WidgetOf<QLineEdit>(*this).setText(QString::fromStdString(text));
}

void TEdit::SetFont(const TFont& font) {
  auto& edit = WidgetOf<QLineEdit>(*this);
  ApplyFont(edit, font, QPalette::Text);
  FallBackForMissingGlyphs(edit, edit.text());
}

void TEdit::SetAlignment(TAlignment alignment) {
  WidgetOf<QLineEdit>(*this).setAlignment(
      alignment == TAlignment::taCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TEdit::SetMaxLength(int length) { WidgetOf<QLineEdit>(*this).setMaxLength(length); }

void TEdit::SetTileBevel(bool tile_bevel) {
  tile_bevel_ = tile_bevel;
  WidgetOf<EditWidget>(*this).SetTileBevel(tile_bevel, FrameWidth());
}

void TEdit::SetNumbersOnly(bool numbers_only) {
  WidgetOf<EditWidget>(*this).numbers_only = numbers_only;
}
