#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "controls/font.h"

class QWidget;

QColor ToQColor(const TColor& color, const QPalette& palette);

// The Qt font for a font description; the height is taken as Qt's pixel size, which likewise
// leaves out the internal leading.
QFont ToQFont(const TFont& font);

// Gives `widget` the font, and the font's colour to the palette role `text_role`.
void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole text_role);

// Gives `widget` the font but leaves its text colour to the system.
void ApplyFontFace(QWidget& widget, const TFont& font);

// Registers the stand-ins for the Windows faces that this system may lack; called before any
// widget is built.
void SubstituteWindowsFonts();
