#pragma once

#include <QKeyEvent>

#include "controls/rules/keys.h"

// A Qt key event as the rules name it: its key, and the keys held with it. Shift+Tab, which Qt
// reports as Backtab, is Tab with Shift held.
Key KeyOf(const QKeyEvent& event);
KeyModifiers ModifiersOf(const QKeyEvent& event);
