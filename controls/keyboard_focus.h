#pragma once

#include "controls/form.h"

// Moves the focus as Tab does, or Shift+Tab when not `forward`, from the control of the window's
// keyboard order that has it (rules/tab_order.h): to the next one that takes the focus, entered
// as the keyboard enters it, so a field's text is selected. With none of them focused, to the
// first (or the last). False, the focus left where it is, when no control takes it.
bool MoveFocusAlongOrder(TForm& form, bool forward);
