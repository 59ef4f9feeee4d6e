/*
 * Puts a TFont on a Qt widget, the face through its font and the colour through one role of its
 * palette.
 */
#include "controls/font.h"

#include <QWidget>

QColor ResolveColor(const TColor& color, const QPalette& palette) {
  if (const auto* fixed = std::get_if<QColor>(&color)) return *fixed;
  // The colour is not a fixed one here, so it names a palette role.
  return palette.color(std::get<QPalette::ColorRole>(color));
}

void ApplyFontFace(QWidget& widget, const TFont& font) {
  QFont qfont(font.Name);
  qfont.setPixelSize(font.Height);
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  widget.setFont(qfont);
}

void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole text_role) {
  ApplyFontFace(widget, font);
  // Changing a copy of the widget's own palette keeps its other roles as they were.
  QPalette palette = widget.palette();
  palette.setColor(text_role, ResolveColor(font.Color, palette));
  widget.setPalette(palette);
}
