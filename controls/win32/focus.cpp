/*
 * Marks focus changes made by the program: SetFocus sends its messages before returning, so their
 * handlers see the flag raised.
 */
#include "controls/win32/focus.h"

namespace {

bool by_program = false;

}  // namespace

void FocusByProgram(HWND window) {
  by_program = true;
  SetFocus(window);
  by_program = false;
}

bool FocusingByProgram() { return by_program; }

bool TakesFocus(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(window) &&
         IsWindowVisible(window);
}
