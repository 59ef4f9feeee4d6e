#include "controls/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/edit.h"
#include "controls/form.h"
#include "rtl/errors.h"

namespace {

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStop) {
  struct Case {
    const char *file_name, *title;
  };
  constexpr Case Cases[] = {
      {"CALC.STAT.EXE", "Calc"}, {"MYCALC.exe", "Mycalc"}, {"Project1", "Project1"},
      {"project1", "project1"},  {"ÉTUDE.exe", "Étude"},   {".hidden", ""},
      {"ЖУК.EXE", "Жук"},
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

// A change handler that fails while the program writes a field is reported with the field as the
// sender, and the writer goes on after the write.
TEST_F(ReportedErrors, AHandlersErrorDuringAWriteIsReportedAndTheWriterGoesOn) {
  TForm form;
  auto* edit = new TEdit(&form);
  edit->OnChange = [](TObject*) { throw EConvertError("bad"); };
  bool after = false;
  Application->Guard(Application, [&] {
    edit->SetText("5");
    after = true;
  });
  EXPECT_TRUE(after);
  EXPECT_EQ(edit->Text(), "5");
  EXPECT_EQ(messages, std::vector<std::string>{"bad"});
  EXPECT_EQ(senders, std::vector<TObject*>{edit});
}

TEST_F(ReportedErrors, AbortIsSilent) {
  Application->Guard(Application, [] { throw EAbort(); });
  EXPECT_TRUE(messages.empty());
}

}  // namespace
