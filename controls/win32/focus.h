#pragma once

#include "controls/win32/system.h"

// Gives `window` the keyboard focus as the program does: a field entered so keeps its selection.
void FocusByProgram(HWND window);

// Whether the focus is being given by the program (FocusByProgram) rather than by the user.
bool FocusingByProgram();

// Whether a window takes the focus from the keyboard: a visible, enabled tab stop.
bool TakesFocus(HWND window);
