#pragma once

#include <emscripten/val.h>

// The page's side of a user's simulated input (test_input.js).
inline emscripten::val PageInput() { return emscripten::val::global("battlesTestInput"); }
