#pragma once

#include <emscripten/val.h>

// Where the screen is narrower than the window, the style sheet lays the window's controls out in
// one column (app/web/style.css). This gives each control of `client` its place in it: a control
// and the captions that name it make a group, read top to bottom, between its captions; the
// groups follow each other as their controls do in the window, by rows, left to right.
void OrderForOneColumn(emscripten::val client);
