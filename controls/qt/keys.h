#pragma once

#include <QKeyEvent>

#include "controls/rules/keys.h"

// A Qt key event as the rules name it: its key, and the keys held with it.
Key KeyOf(const QKeyEvent& event);
KeyModifiers ModifiersOf(const QKeyEvent& event);
