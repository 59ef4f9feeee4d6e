#pragma once

#include "controls/control.h"
#include "controls/form.h"

// Moves the focus from `from` (none: from before the first) to the next enabled control of the
// window's keyboard order that takes the focus, or the previous one, going round at the ends; a
// field is entered with its text selected, as the keyboard enters it.
void MoveFocus(const TForm& form, const TControl* from, bool forward);

// The control of the window's keyboard order that has the focus, if any.
const TControl* FocusedInOrder(const TForm& form);
