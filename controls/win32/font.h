#pragma once

#include <string_view>

#include "controls/font.h"
#include "controls/win32/system.h"

COLORREF ToColorRef(const TColor& color);

// A font of the described face, style and character set, whose characters are `Height` pixels
// high without the internal leading (a negative height to the system).
HFONT CreateFontHandle(const TFont& font);

// The size of a text drawn in a font on the screen; its height is the font's full line height.
SIZE TextExtent(HFONT font, std::wstring_view text);
// How far the ink of `glyph` reaches right of its advance, as an italic glyph's does; 0 if not.
int RightOverhang(HFONT font, wchar_t glyph);
