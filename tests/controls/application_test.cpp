#include "controls/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rtl/errors.h"

namespace {

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStop) {
  struct Case {
    const char *file_name, *title;
  };
  constexpr Case Cases[] = {
      {"CALC.STAT.EXE", "Calc"}, {"MYCALC.exe", "Mycalc"}, {"Project1", "Project1"},
      {"project1", "project1"},  {"ÉTUDE.exe", "Étude"},   {".hidden", ""},
  };
  for (const Case& c : Cases) EXPECT_EQ(ApplicationTitle(c.file_name), c.title) << c.file_name;
}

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

// The box shows the whole message, and a quoted text's direction marks stay inside the quotes.
TEST(ErrorReportDisplayText, ShowsTheWholeMessageWithTheQuotedTextIsolated) {
  const std::string nul{'5', '\0', '5'};
  EXPECT_EQ(ErrorReportDisplayText(EConvertError("'" + nul + "' is bad", QuotedText{1, 3})),
            "'\u2068" + nul + "\u2069' is bad.");
  // \u takes four hex digits: the right-to-left override, then the digit 5.
  EXPECT_EQ(ErrorReportDisplayText(EConvertError("'\u202E5' is bad", QuotedText{1, 4})),
            "'\u2068\u202E5\u2069' is bad.");
  EXPECT_EQ(ErrorReportDisplayText(EOverflow()), "Floating point overflow.");
  EXPECT_EQ(ErrorReportDisplayText(std::runtime_error("plain")), "plain.");
}

class ReportedErrors : public testing::Test {
 protected:
  ReportedErrors() {
    Application->OnException = [this](TObject* sender, const std::exception& error) {
      senders.push_back(sender);
      messages.emplace_back(error.what());
    };
  }
  ~ReportedErrors() override { Application->OnException = nullptr; }

  std::vector<TObject*> senders;
  std::vector<std::string> messages;
};

TEST_F(ReportedErrors, GuardReportsAnErrorAndGoesOn) {
  TObject sender;
  bool after = false;
  Application->Guard(&sender, [] { throw EConvertError("bad"); });
  Application->Guard(&sender, [&] { after = true; });
  EXPECT_EQ(messages, std::vector<std::string>{"bad"});
  EXPECT_EQ(senders, std::vector<TObject*>{&sender});
  EXPECT_TRUE(after);
}

TEST_F(ReportedErrors, AbortIsSilent) {
  Application->Guard(Application, [] { throw EAbort(); });
  EXPECT_TRUE(messages.empty());
}

}  // namespace
