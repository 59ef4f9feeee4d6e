#include "controls/rules/error_report.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rtl/errors.h"

namespace {

TEST(ErrorReportText, AppendsAFullStopAfterLettersAndDigits) {
  struct Case {
    const char *message, *text;
  };
  constexpr Case Cases[] = {
      {"'x' is not a valid floating point value", "'x' is not a valid floating point value."},
      {"Floating point overflow", "Floating point overflow."},
      {"Помилка", "Помилка."},
      {"code 7", "code 7."},
      {"(Желаемый)", "(Желаемый)"},
      {"done.", "done."},
      {"dash -", "dash -"},
      {"blank ", "blank "},
      {"", ""},
  };
  for (const Case& c : Cases) EXPECT_EQ(ErrorReportText(c.message), c.text) << c.message;
}

// The box shows the whole message; a quoted text that can turn the direction of the rest is set
// apart by isolates, and only such a text.
TEST(ErrorReportDisplayText, ShowsTheWholeMessageIsolatingOnlyAQuotedTextThatTurnsDirection) {
  struct Case {
    std::string quoted;
    bool isolated;
  };
  const Case cases[] = {
      {"4x", false},
      {std::string{'5', '\0', '5'}, false},
      {"Ж5", false},
      {"\xFF"
       "5",
       false},               // a byte that starts no character
      {"\xD7", false},       // a character cut short at the end
      {"\u202E5", true},     // a right-to-left override, then the digit 5
      {"\u061C5", true},     // the Arabic letter mark
      {"5\u200E", true},     // a left-to-right mark
      {"\u202A5", true},     // an embedding
      {"\u20695", true},     // a pop directional isolate
      {"\u05D0", true},      // the Hebrew letter alef
      {"\uFB1D", true},      // a Hebrew presentation form
      {"\U0001E900", true},  // an Adlam letter
      {"\u2070", false},     // superscript zero, just past the isolates
  };
  for (const Case& c : cases) {
    const std::string message = "'" + c.quoted + "' is bad";
    const std::string quoted = c.isolated ? "\u2068" + c.quoted + "\u2069" : c.quoted;
    EXPECT_EQ(ErrorReportDisplayText(EConvertError(message, QuotedText{1, c.quoted.size()})),
              "'" + quoted + "' is bad.")
        << c.quoted;
  }
  EXPECT_EQ(ErrorReportDisplayText(
                EConvertError("'4x' is not a valid floating point value", QuotedText{1, 2})),
            "'4x' is not a valid floating point value.");
  EXPECT_EQ(ErrorReportDisplayText(EOverflow()), "Floating point overflow.");
  EXPECT_EQ(ErrorReportDisplayText(std::runtime_error("plain")), "plain.");
}

}  // namespace
