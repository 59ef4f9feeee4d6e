#pragma once

// What the keyboard does to the controls, decided once for every backend. A backend names the
// key it got by one of these and does what the rule answers.

// The keys the rules tell apart; every other key is Other.
enum class Key { Other, Tab, Enter, Space, Escape, Left, Up, Right, Down };

// The keys held down with a key. The keypad's Enter is Enter, with nothing held.
struct KeyModifiers {
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
  bool Meta = false;
};

// What a key pressed on a push button does. A button is never the window's default: only the
// keys meant for it press it.
enum class ButtonKeyAction {
  // The toolkit's own handling: Space presses the button as the key is released.
  Native,
  // The button is pressed now: a plain Enter.
  Press,
  // Nothing at all, not even the toolkit's handling: Enter with Shift, Ctrl, Alt or Meta held.
  Ignore,
  // The arrow keys move the focus along the window's keyboard order, as Shift+Tab and Tab do.
  FocusPrevious,
  FocusNext,
};
// Ex: ButtonKey(Key::Enter, {}) -> Press; ButtonKey(Key::Enter, {.Control = true}) -> Ignore;
//     ButtonKey(Key::Space, {}) -> Native; ButtonKey(Key::Up, {}) -> FocusPrevious.
ButtonKeyAction ButtonKey(Key key, KeyModifiers held);

// Where a key moves the focus in a window: Tab to the next control of the keyboard order,
// Shift+Tab to the previous one. Tab with Ctrl, Alt or Meta held belongs to the system and moves
// nothing, nor does any other key.
enum class FocusStep { None, Forward, Backward };
// Ex: TabStep(Key::Tab, {.Shift = true}) -> Backward; TabStep(Key::Tab, {.Alt = true}) -> None.
FocusStep TabStep(Key key, KeyModifiers held);
