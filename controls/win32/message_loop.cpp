/*
 * Handles Tab ahead of translation, so a Tab that moves the focus yields no WM_CHAR and is not
 * dispatched to the focused control.
 */
#include "controls/win32/message_loop.h"

#include "controls/win32/form_native.h"
#include "controls/win32/keys.h"

namespace {

bool MovesFocus(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const FocusStep step = TabStep(KeyOf(message.wParam), HeldModifiers());
  // When no form holds the window, MoveFocus returns false and the key is dispatched normally.
  return step != FocusStep::None && MoveFocus(message.hwnd, step == FocusStep::Forward);
}

}  // namespace

void HandleQueuedMessage(MSG& message) {
  if (MovesFocus(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
