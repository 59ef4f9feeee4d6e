#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/application.h"
#include "rtl/conversions.h"
#include "rtl/errors.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// The texts below write numbers as the C locale does: a full stop for the decimal separator and a
// comma for a character that is none. Local() writes them for the locale the tests run in, so
// that a comma locale swaps the two.
std::string Local(std::string text) {
  if (UserFormatSettings().DecimalSeparator == ',') {
    for (char& c : text) c = c == '.' ? ',' : c == ',' ? '.' : c;
  }
  return text;
}

// The whole message of an error, as the error box shows it.
std::string MessageOf(const std::exception& error) {
  const auto* exception = dynamic_cast<const Exception*>(&error);
  return exception != nullptr ? exception->Message() : error.what();
}

// A shown, active window whose error reports are collected instead of shown.
class Form1Test : public testing::Test {
 protected:
  Form1Test() {
    Application->OnException = [this](TObject*, const std::exception& error) {
      reports.push_back(MessageOf(error));
    };
    EXPECT_TRUE(ShowActive(form));
  }
  ~Form1Test() override { Application->OnException = nullptr; }

  void Type(TEdit* edit, const char* keys) { TypeKeys(*edit, keys); }

  void Paste(TEdit* edit, const std::string& text) { PasteText(*edit, text); }

  void Fill(const char* battles, const char* current, const char* desired) {
    Type(form.Edit1, battles);
    Type(form.Edit2, current);
    Type(form.Edit3, desired);
  }

  void Press() { ClickControl(*form.Button1); }

  TForm1 form;
  std::vector<std::string> reports;
};

TEST_F(Form1Test, ButtonIsEnabledExactlyWhileAllFieldsHoldText) {
  EXPECT_FALSE(form.Button1->Enabled());
  Type(form.Edit1, "1000");
  Type(form.Edit2, "48");
  EXPECT_FALSE(form.Button1->Enabled());
  Type(form.Edit3, "5");
  EXPECT_TRUE(form.Button1->Enabled());
  Type(form.Edit2, "\b\b");
  EXPECT_FALSE(form.Button1->Enabled());
}

// Each field's change applies the rule: emptying any one of them disables the button.
TEST_F(Form1Test, EmptyingAnyFieldDisablesTheButton) {
  for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) {
    Fill("1000", "48", "50");
    ASSERT_TRUE(form.Button1->Enabled());
    Type(edit, "\b\b\b\b");
    EXPECT_FALSE(form.Button1->Enabled()) << edit->Text();
    Type(edit, "9");
    EXPECT_TRUE(form.Button1->Enabled());
    for (TEdit* field : {form.Edit1, form.Edit2, form.Edit3}) field->SetText("");
  }
}

// The account takes up to six digits, each percentage up to three; further typed digits are
// refused.
TEST_F(Form1Test, FieldsTakeNoMoreDigitsThanTheirLimits) {
  struct Case {
    TEdit* TForm1::*edit;
    const char* kept;
  };
  for (const Case& c :
       {Case{&TForm1::Edit1, "123456"}, Case{&TForm1::Edit2, "123"}, Case{&TForm1::Edit3, "123"}}) {
    Type(form.*c.edit, "12345678");
    EXPECT_EQ((form.*c.edit)->Text(), c.kept);
  }
}

TEST_F(Form1Test, PressShowsTheBattlesToOrder) {
  Fill("1000", "48", "50");
  Press();
  EXPECT_EQ(form.Label1->Caption(), "134");
  EXPECT_TRUE(reports.empty());
}

// The percentages are compared as values, not as texts.
TEST_F(Form1Test, CurrentNotBelowDesiredClearsThePercentages) {
  struct Case {
    const char *current, *desired;
  };
  for (const Case& c : {Case{"50", "50"}, Case{"60", "50"}, Case{"10", "9"}, Case{"05", "5"}}) {
    Fill("1000", "48", "50");
    Press();
    ASSERT_EQ(form.Label1->Caption(), "134");
    form.Edit2->SetText(c.current);
    form.Edit3->SetText(c.desired);
    Press();
    EXPECT_EQ(form.Edit1->Text(), "1000") << c.current << " / " << c.desired;
    EXPECT_EQ(form.Edit2->Text(), "");
    EXPECT_EQ(form.Edit3->Text(), "");
    EXPECT_EQ(form.Label1->Caption(), "");
    EXPECT_FALSE(form.Button1->Enabled());
    form.Edit1->SetText("");
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(Form1Test, ClearingPressLeavesTheFocusOnTheWindow) {
  Fill("1000", "50", "50");
  TypeKeys(*form.Button1, " ");
  EXPECT_FALSE(form.Button1->Enabled());
  EXPECT_TRUE(form.Focused());
}

// A text that is not a number is reported with its message; nothing else changes.
TEST_F(Form1Test, BadPastedTextIsReportedAndNothingChanges) {
  struct Case {
    TEdit* TForm1::*edit;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&TForm1::Edit2, "4x", "'4x' is not a valid floating point value"},
      {&TForm1::Edit3, "- 5", "'- 5' is not a valid floating point value"},
      {&TForm1::Edit1, "1,000", "'1,000' is not a valid floating point value"},
      {&TForm1::Edit3, "5,5", "'5,5' is not a valid floating point value"},
      {&TForm1::Edit1, "1E999", "Floating point overflow"},
      {&TForm1::Edit1, "-5", "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    Fill("1000", "48", "50");
    Press();
    Paste(form.*c.edit, Local(c.text));
    const std::string texts[] = {form.Edit1->Text(), form.Edit2->Text(), form.Edit3->Text()};
    reports.clear();
    Press();
    EXPECT_EQ(reports, std::vector<std::string>{Local(c.message)}) << c.text;
    EXPECT_EQ(form.Label1->Caption(), "");
    EXPECT_EQ(form.Edit1->Text(), texts[0]);
    EXPECT_EQ(form.Edit2->Text(), texts[1]);
    EXPECT_EQ(form.Edit3->Text(), texts[2]);
    EXPECT_TRUE(form.Button1->Enabled());
    for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) edit->SetText("");
  }
}

// The message names the field's whole text as pasted, whatever characters it holds.
TEST_F(Form1Test, MessageNamesThePastedTextWhole) {
  struct Case {
    TEdit* TForm1::*edit;
    std::string text;
  };
  std::vector<Case> cases = {
      {&TForm1::Edit1, "<b>x"},
      {&TForm1::Edit2, "<b>"},
      {&TForm1::Edit1, "<hr>"},
      {&TForm1::Edit2, "\u202E5"},  // a right-to-left override, then the digit 5
  };
#ifndef _WIN32
  // Windows' edit control ends its text at a NUL: there a field never holds one.
  cases.push_back({&TForm1::Edit2, std::string{'5', '\0', '5'}});
#endif
  for (const Case& c : cases) {
    Fill("1000", "48", "50");
    Paste(form.*c.edit, c.text);
    ASSERT_EQ((form.*c.edit)->Text(), c.text);
    reports.clear();
    Press();
    EXPECT_EQ(reports,
              std::vector<std::string>{"'" + c.text + "' is not a valid floating point value"});
    for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) edit->SetText("");
  }
}

// Numbers with the user's decimal separator are read, and fractions are written with it.
TEST_F(Form1Test, PastedNumbersWithTheUsersSeparatorAreRead) {
  struct Case {
    const char *battles, *current, *desired, *shown;
  };
  const Case cases[] = {
      {"1000", "48.", "5E1", "134"},
      {"1000", "5.", "6", "17"},
      {"1000", ".", "1", "16"},
      {"48.5", "5", "6", "1"},
      {"4095.9", "0", ".1", "6.99999999999955"},
  };
  for (const Case& c : cases) {
    Paste(form.Edit1, Local(c.battles));
    Paste(form.Edit2, Local(c.current));
    Paste(form.Edit3, Local(c.desired));
    Press();
    EXPECT_EQ(form.Label1->Caption(), Local(c.shown)) << c.battles << " / " << c.current;
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(Form1Test, UnreachableShareIsReportedNotShown) {
  Fill("1000", "70", "80");
  Press();
  EXPECT_EQ(reports, std::vector<std::string>{"Бажаний % не досягається за 90000 боїв "
                                              "(Желаемый % не достигается за 90000 боев)"});
  EXPECT_EQ(form.Label1->Caption(), "");
}

TEST_F(Form1Test, LastPassReachingTheShareIsShown) {
  Fill("89999", "63", "64");
  Press();
  EXPECT_EQ(form.Label1->Caption(), "90000");
}

}  // namespace
