/*
 * Reduces a Qt key event to the key and modifiers the rules work with.
 */
#include "controls/qt/keys.h"

Key KeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
      return Key::Tab;
    // The main Return key and the keypad's Enter are two keys to Qt and one here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Down:
      return Key::Down;
    // Qt normally reports Shift+Tab as Key_Backtab, which ends up here too.
    default:
      return Key::Other;
  }
}

// The keypad's own modifier tells where a key is, not that another is held.
KeyModifiers ModifiersOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {.Shift = held.testFlag(Qt::ShiftModifier),
          .Control = held.testFlag(Qt::ControlModifier),
          .Alt = held.testFlag(Qt::AltModifier),
          .Meta = held.testFlag(Qt::MetaModifier)};
}
