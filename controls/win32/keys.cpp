/*
 * Translates virtual keys and the modifier state into the terms of the key rules; a key without a
 * case becomes Key::Other.
 */
#include "controls/win32/keys.h"

namespace {

// The high bit of the SHORT marks a held key, which makes the value negative; the low bit is only
// the toggle state.
bool Held(int key) { return GetKeyState(key) < 0; }

}  // namespace

Key KeyOf(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_TAB:
      return Key::Tab;
    case VK_RETURN:
      return Key::Enter;
    case VK_SPACE:
      return Key::Space;
    case VK_ESCAPE:
      return Key::Escape;
    case VK_LEFT:
      return Key::Left;
    case VK_UP:
      return Key::Up;
    case VK_RIGHT:
      return Key::Right;
    case VK_DOWN:
      return Key::Down;
    default:
      return Key::Other;
  }
}

KeyModifiers HeldModifiers() {
  return {.Shift = Held(VK_SHIFT),
          .Control = Held(VK_CONTROL),
          .Alt = Held(VK_MENU),
          .Meta = Held(VK_LWIN) || Held(VK_RWIN)};
}
