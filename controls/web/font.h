#pragma once

#include <emscripten/val.h>

#include <string>

#include "controls/font.h"

// The CSS colour for a colour; the system's colours are CSS's system colours.
std::string CssColor(const TColor& color);

// Gives `element` the font, its colour aside: its height is the em size in CSS pixels, which
// likewise leaves out the internal leading. Windows' faces come first, where the system has them,
// then the page's web fonts that stand in for them, then the generic family. A bold in a face the
// page serves in one weight is drawn the same in every engine.
void ApplyFace(emscripten::val element, const TFont& font);

// Gives `element` the font, and the font's colour as its text colour.
void ApplyFont(emscripten::val element, const TFont& font);

// The height of a line of text in the font `element` was given: the font's ascent and descent,
// taken from the face the page serves for it, so that every engine and device agrees.
int TextHeight(emscripten::val element);
