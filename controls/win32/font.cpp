/*
 * Turns the control layer's colours and font descriptions into GDI values and measures text with
 * them. Both measuring functions borrow the screen's device context, select the font into it, and
 * put the old one back before the release. The caller owns the handle from CreateFontHandle.
 */
#include "controls/win32/font.h"

#include <algorithm>
#include <string>
#include <variant>

#include "controls/win32/stand_in.h"

COLORREF ToColorRef(const TColor& color) {
  if (const auto* fixed = std::get_if<TRgb>(&color)) {
    return RGB(fixed->Red, fixed->Green, fixed->Blue);
  }
  // The one system colour the layer names.
  return GetSysColor(COLOR_WINDOWTEXT);
}

HFONT CreateFontHandle(const TFont& font) {
  LOGFONTW description{};
  description.lfHeight = -font.Height;
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.Italic ? TRUE : FALSE;
  description.lfCharSet = font.Charset == TFontCharset::Russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH;
  const std::wstring name = FaceToDraw(font.Name);
  // Copies at most 31 characters; the zeroed structure supplies the terminating null.
  name.copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return size;
}

int RightOverhang(HFONT font, wchar_t glyph) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  ABC widths{};
  const bool measured = GetCharABCWidthsW(screen, glyph, glyph, &widths) != FALSE;
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // abcC is negative when the ink passes the advance: -3 gives 3, while 2 gives 0. A failed
  // measurement counts as no overhang.
  return measured ? std::max(0, -widths.abcC) : 0;
}
