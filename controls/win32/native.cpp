/*
 * Answers the control layer's questions about density, fonts and letter case through the native
 * windows and the system.
 */
#include "controls/native.h"

#include "controls/win32/font.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"

int ScreenPixelsPerInch(const TControl& /*control*/) {
  HDC screen = GetDC(nullptr);
  const int density = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return density;
}

int TextHeight(const TControl& control) {
  return TextExtent(NativeOf(control).FontHandle(), L"0").cy;
}

int FontHeight(const TControl& control) { return NativeOf(control).Font().Height; }

void SetFontHeight(TControl& control, int height) {
  // Works on a copy, so face, style and colour carry over; SetFont then builds a new handle and
  // redraws the window.
  TFont font = NativeOf(control).Font();
  font.Height = height;
  NativeOf(control).SetFont(font);
}

void SetWindowFont(TForm& form, const TFont& font) { NativeOf(form).SetFont(font); }

std::string LowerCase(const std::string& text) {
  std::wstring wide = Widen(text);
  // Lowercases the UTF-16 copy in place, without changing its length.
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return Narrow(wide);
}
