/*
 * Keeps a label exactly as large as its caption: each change of text or font here ends in
 * FitToCaption, which measures and resizes.
 */
#include "controls/label.h"

#include <QFontMetrics>

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(static_cast<QLabel&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  // As rich text, a caption with markup would be drawn differently from the raw string that
  // FitToCaption measures.
  setTextFormat(Qt::PlainText);
  // Margins and indent are zero because the measured size leaves no room for them.
  setContentsMargins(0, 0, 0, 0);
  setIndent(0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FitToCaption();
}

std::string TLabel::Caption() const { return text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  FitToCaption();
}

void TLabel::SetFont(const TFont& font) {
  ApplyFont(*this, font, QPalette::WindowText);
  FitToCaption();
}

void TLabel::FitToCaption() {
  const QFontMetrics metrics(font());
  const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
  resize(metrics.horizontalAdvance(measured), metrics.height());
}
