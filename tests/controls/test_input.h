#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "controls/control.h"
#include "controls/edit.h"
#include "controls/form.h"
#include "controls/rules/keys.h"

// A user's input, for tests: each call goes through the same paths as the real keys, clicks and
// pastes, on every backend. Each returns once the input has been handled.

// Shows the window and makes it the active one; false if it did not become active in time.
bool ShowActive(TForm& form);

// Keys pressed while `control` has the focus, which it is given first if it lacks it (as
// SetFocus does). Each character is one key: printable characters as typed, '\b' Backspace,
// '\t' Tab, '\r' Enter, ' ' Space.
void TypeKeys(TControl& control, std::string_view keys);

// `key` pressed and released with the `held` keys held down, where the focus is.
void PressKey(Key key, KeyModifiers held = {});

// Puts `text` on the clipboard, selects the field's whole text and pastes over it (Ctrl+V).
void PasteText(TEdit& edit, const std::string& text);

// A click with the left mouse button in the middle of the control.
void ClickControl(TControl& control);

// Runs `action` from the event loop once it is running (or running again).
void PostAction(std::function<void()> action);
