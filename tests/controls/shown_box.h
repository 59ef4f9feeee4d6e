#pragma once

#include <exception>
#include <functional>
#include <string>

#include "controls/form.h"

// The standard error report as a user meets it: each backend's test reads its own box.
struct ShownBox {
  std::string caption;
  // The text as drawn, and as a screen reader reads it out.
  std::string text;
  std::string read_out;
  bool error_icon = false;
};

// Runs `raise`, which brings the report up over the active window; reads the box and closes it
// with Enter, as a user does.
ShownBox ReadErrorBox(const std::function<void()>& raise);

// Shows the report of `error` over an active window, reads the box and closes it with Enter.
ShownBox ShowErrorReport(const std::exception& error);

// Whether `form` is the active window, once the events that make it one have been handled.
bool IsActive(TForm& form);
