#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "controls/font.h"

class QWidget;

QColor ToQColor(const TColor& color, const QPalette& palette);

// The Qt font for a font description; the height is taken as Qt's pixel size, which likewise
// leaves out the internal leading. Qt is not asked to look for fallback fonts: the program's
// captions are written for the faces they are drawn in, and finding the fallbacks for each face
// and script is a large share of a window's start-up.
QFont ToQFont(const TFont& font);

// Gives `widget` the font, and the font's colour to the palette role `text_role`.
void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole text_role);

// Gives `widget` the font but leaves its text colour to the system.
void ApplyFontFace(QWidget& widget, const TFont& font);

// Lets `widget` take glyphs from other fonts while `text`, which the user typed or pasted, has a
// character its own face lacks.
void FallBackForMissingGlyphs(QWidget& widget, const QString& text);

// Registers the stand-ins for the Windows faces that this system may lack; called before any
// widget is built.
void SubstituteWindowsFonts();

// Leaves Type 1 font files out of the fonts Qt sees, so that each face comes from its OpenType
// or TrueType file where it has one. Qt draws a bold that a face lacks (the chancery stand-in has
// only a medium italic) by emboldening the glyphs, but only for faces whose file tells their
// weight (an OS/2 table), which Type 1 files lack: from those, bold is drawn medium. Called
// before Qt looks at any font.
void UseOutlineFontFiles();
