#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <variant>

class QWidget;

// A colour: a fixed one, or the system's colour for a role, which follows the theme.
using TColor = std::variant<QColor, QPalette::ColorRole>;

inline const TColor clWindowText = QPalette::WindowText;
inline const TColor clCream = QColor(255, 251, 240);
inline const TColor clNavy = QColor(0, 0, 128);
inline const TColor clRed = QColor(255, 0, 0);
inline const TColor clBlack = QColor(0, 0, 0);

// A control's font as the window describes it: the family, the character height in pixels at 96
// pixels per inch (internal leading not included, which is what Qt's pixel size measures), the
// style and the text colour. Qt picks glyphs per script itself, so no character set is given.
struct TFont {
  QString Name;
  int Height;
  bool Bold = false;
  bool Italic = false;
  TColor Color = clWindowText;
};

QColor ResolveColor(const TColor& color, const QPalette& palette);

// Gives `widget` the font, and the font's colour to the palette role `text_role`.
void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole text_role);

// Gives `widget` the font but leaves its text colour to the system.
void ApplyFontFace(QWidget& widget, const TFont& font);
