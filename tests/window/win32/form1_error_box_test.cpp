#include <gtest/gtest.h>

#include <string>

#include "controls/application.h"
#include "controls/win32/text.h"
#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"
#include "window/unit1.h"

namespace {

// The standard report: a box captioned with the application title; after OK the focus is back
// on the button that was pressed.
TEST(Form1ErrorBox, NamesTheTextAndGivesTheFocusBack) {
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  TypeKeys(*form.Edit1, "1000");
  TypeKeys(*form.Edit2, "48");
  TypeKeys(*form.Edit3, "50");
  PasteText(*form.Edit2, "4x");
  std::wstring caption;
  PostAction([&] {
    caption = WindowText(GetActiveWindow());
    SendKey(VK_RETURN);
  });
  TypeKeys(*form.Button1, " ");
  EXPECT_EQ(Narrow(caption), Application->Title());
  EXPECT_EQ(GetActiveWindow(), HandleOf(form));
  EXPECT_TRUE(form.Button1->Focused());
  EXPECT_EQ(form.Label1->Caption(), "");
}

}  // namespace
