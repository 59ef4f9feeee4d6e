// The error box on every backend: what it shows, and what a screen reader and a copy get.
#include <gtest/gtest.h>

#include <string>

#include "controls/application.h"
#include "rtl/errors.h"
#include "tests/controls/shown_box.h"

namespace {

TEST(ShowException, ShowsAModalBoxWithTheTitleTheErrorIconAndTheText) {
  const ShownBox shown = ShowErrorReport(EConvertError("'x' is not a valid floating point value"));
  EXPECT_EQ(shown.caption, Application->Title());
  EXPECT_EQ(shown.text, "'x' is not a valid floating point value.");
  EXPECT_TRUE(shown.error_icon);
}

// A quoted text is set apart by direction isolates only when it can turn the direction of the
// message around it; otherwise the box, a screen reader and a copy get the message alone.
TEST(ShowException, IsolatesOnlyAQuotedTextThatCanTurnTheDirection) {
  struct Case {
    std::string quoted;
    bool isolated;
  };
  const Case cases[] = {
      {"4x", false},     {"<b>x", false},   {"<hr>", false},
      {"Ж5", false},     {"\u202E5", true},  // a right-to-left override, then the digit 5
      {"\u200F5", true},                     // a right-to-left mark
      {"\u20665", true},                     // a left-to-right isolate
      {"\u05D05", true},                     // the Hebrew letter alef
      {"\u06215", true},                     // the Arabic letter hamza
  };
  for (const Case& c : cases) {
    const std::string message = "'" + c.quoted + "' is not a valid floating point value";
    const ShownBox shown = ShowErrorReport(EConvertError(message, QuotedText{1, c.quoted.size()}));
    const std::string quoted = c.isolated ? "\u2068" + c.quoted + "\u2069" : c.quoted;
    const std::string expected = "'" + quoted + "' is not a valid floating point value.";
    EXPECT_EQ(shown.text, expected) << c.quoted;
    EXPECT_EQ(shown.read_out, expected) << c.quoted;
  }
}

}  // namespace
