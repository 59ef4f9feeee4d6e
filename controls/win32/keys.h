#pragma once

#include "controls/rules/keys.h"
#include "controls/win32/system.h"

// A virtual key as the rules name it.
Key KeyOf(WPARAM virtual_key);

// The keys held down as the key now handled was pressed.
KeyModifiers HeldModifiers();
