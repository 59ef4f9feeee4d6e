#pragma once

#include <emscripten/val.h>

#include "controls/rules/keys.h"

// A keyboard event of the page as the rules name it: its key, and the keys held with it.
Key KeyOf(const emscripten::val& event);
KeyModifiers ModifiersOf(const emscripten::val& event);
