/*
 * Answers from the key and modifiers alone and keeps no state, so the same press gets the same
 * answer anywhere.
 */
#include "controls/rules/keys.h"

ButtonKeyAction ButtonKey(Key key, KeyModifiers held) {
  switch (key) {
    case Key::Enter:
      return held.Shift || held.Control || held.Alt || held.Meta ? ButtonKeyAction::Ignore
                                                                 : ButtonKeyAction::Press;
    case Key::Left:
    // Modifiers count only for Enter: Shift+Up still gives FocusPrevious.
    case Key::Up:
      return ButtonKeyAction::FocusPrevious;
    case Key::Right:
    case Key::Down:
      return ButtonKeyAction::FocusNext;
    default:
      return ButtonKeyAction::Native;
  }
}

FocusStep TabStep(Key key, KeyModifiers held) {
  // Shift is not tested here, as it only picks the direction.
  if (key != Key::Tab || held.Control || held.Alt || held.Meta) return FocusStep::None;
  return held.Shift ? FocusStep::Backward : FocusStep::Forward;
}
