// The window's error box on every backend; the backend's folder reads its own box (shown_box.h).
#include <gtest/gtest.h>

#include "controls/application.h"
#include "tests/controls/shown_box.h"
#include "tests/controls/test_input.h"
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
  const ShownBox shown = ReadErrorBox([&] { TypeKeys(*form.Button1, " "); });
  EXPECT_EQ(shown.caption, Application->Title());
  // Exactly the message: no marks around a text that cannot turn its direction.
  EXPECT_EQ(shown.text, "'4x' is not a valid floating point value.");
  EXPECT_TRUE(IsActive(form));
  EXPECT_TRUE(form.Button1->Focused());
  EXPECT_EQ(form.Label1->Caption(), "");
}

}  // namespace
