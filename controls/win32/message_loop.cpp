#include "controls/win32/message_loop.h"

#include "controls/win32/focus.h"

namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

bool MovesFocus(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (Held(VK_CONTROL) || Held(VK_MENU)) return false;
  return MoveFocus(message.hwnd, !Held(VK_SHIFT));
}

}  // namespace

void HandleQueuedMessage(MSG& message) {
  if (MovesFocus(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
