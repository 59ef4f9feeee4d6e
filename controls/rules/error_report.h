#pragma once

#include <exception>
#include <string>

// The text of the error report for an error's message: a full stop is appended when the message
// ends in a character that comes after the full stop, such as a letter or a digit.
std::string ErrorReportText(const std::string& message);

// What the error box shows for an error: the report text of its whole message, NULs included.
// A text the message quotes that holds a right-to-left character or a direction control (U+061C,
// U+200E-U+200F, U+202A-U+202E, U+2066-U+2069) is set apart by Unicode's first-strong isolate
// (FSI ... PDI), so that it reorders nothing outside it; any other quoted text goes unmarked, as
// the marks would be two more characters to a screen reader and in a copied message, and some
// fonts draw them. Shown as plain text.
// Ex: "'4x' is not ..." shows as "'4x' is not ....";
//     "'\u202E5' is not ..." shows as "'\u2068\u202E5\u2069' is not ....".
std::string ErrorReportDisplayText(const std::exception& error);
