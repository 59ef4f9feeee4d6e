#pragma once

#include <string>

#include "controls/control.h"
#include "controls/font.h"
#include "controls/form.h"

// What the control layer's own rules (the scaling of a window, a field's height, the keyboard
// order, the application title) and the controls' lifetime need from the backend that draws the
// controls. Each backend defines these functions, besides the control interface (control.h and the
// headers beside it); the rules themselves are written once, in the control layer. Heights are in
// the screen's pixels.

// The density of the screen the control is shown on, in pixels per inch.
int ScreenPixelsPerInch(const TControl& control);

// The full line height, internal leading included, of the text "0" in the control's font: for a
// window's own font, what the window is scaled by; for a field, what its height follows.
int TextHeight(const TControl& control);

// The character height of the control's font, internal leading not included.
int FontHeight(const TControl& control);

// Gives the control its font again with another character height, all else kept.
void SetFontHeight(TControl& control, int height);

// Gives a window its own font, the height already converted to the screen's density.
void SetWindowFont(TForm& form, const TFont& font);

// Ties a control just made to its native and, with a parent window, places it there; the window
// already lists the control, in its keyboard order too.
void AttachNative(TControl& control, TForm* parent);

// Whether the control takes the focus from the keyboard now: enabled, shown, and of a kind that
// takes it (a label does not).
bool TakesFocus(const TControl& control);

// Gives the control the focus as the keyboard does, by Tab or, not `forward`, by Shift+Tab: a
// field entered so has its whole text selected.
void FocusByKeyboard(TControl& control, bool forward);

// A UTF-8 text in lower case, by the system's rules for every script.
std::string LowerCase(const std::string& text);
