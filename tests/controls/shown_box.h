#pragma once

#include <exception>
#include <string>

// The standard error report as a user meets it: each backend's test reads its own box.
struct ShownBox {
  std::string caption;
  // The text as drawn, and as a screen reader reads it out.
  std::string text;
  std::string read_out;
  bool error_icon = false;
};

// Shows the report of `error` over an active window, reads the box and closes it with OK.
ShownBox ShowErrorReport(const std::exception& error);
