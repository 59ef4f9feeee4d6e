#pragma once

#include <vector>

#include "controls/win32/system.h"

// The input of one key going down or up.
INPUT KeyInput(WORD key, bool up);

// Presses `key` with the `held` keys held down, as the keyboard would, and returns once the
// window has handled it.
void PressKey(WORD key, const std::vector<WORD>& held = {});

// Presses `key` and returns at once, for a modal loop to handle.
void SendKey(WORD key);

class TControl;

// The handle of a control's system window.
HWND HandleOf(const TControl& control);
