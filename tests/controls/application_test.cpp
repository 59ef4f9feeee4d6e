/*
 * Checks how a file name becomes the application's title, and how Guard turns an exception from
 * the code it runs into a call of OnException. The error tests share a fixture that collects those
 * calls. They work on the one global Application, so a handler set by a test has to be taken off
 * again.
 */
#include "controls/application.h"

#include <gtest/gtest.h>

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
  // The first letter stays as it is and those after it come out small: CALC gives Calc, but
  // project1 gains no capital.
  constexpr Case Cases[] = {
      {"CALC.STAT.EXE", "Calc"}, {"MYCALC.exe", "Mycalc"}, {"Project1", "Project1"},
      {"project1", "project1"},  {"ÉTUDE.exe", "Étude"},   {".hidden", ""},
      {"ЖУК.EXE", "Жук"},
  };
  for (const Case& c : Cases) EXPECT_EQ(ApplicationTitle(c.file_name), c.title) << c.file_name;
}

class ReportedErrors : public testing::Test {
 protected:
  ReportedErrors() {
    Application->OnException = [this](TObject* sender, const std::exception& error) {
      senders.push_back(sender);
      messages.emplace_back(error.what());
    };
  }
  // The handler captures this fixture, which Application outlives.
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
  // The sender is the field, not the Application given to Guard, so the error was caught within
  // the write and never reached the outer call.
  EXPECT_EQ(senders, std::vector<TObject*>{edit});
}

TEST_F(ReportedErrors, AbortIsSilent) {
  Application->Guard(Application, [] { throw EAbort(); });
  EXPECT_TRUE(messages.empty());
}

}  // namespace
