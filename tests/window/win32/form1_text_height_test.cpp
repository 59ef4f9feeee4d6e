#include <gtest/gtest.h>

#include "controls/native.h"
#include "tests/controls/test_input.h"
#include "tests/window/win32/form1_corners.h"
#include "window/unit1.h"

namespace {

// Run in a Wine prefix without Tahoma: the face the system picks instead measures 12, not the
// layout's 13, and the window scales once by 12/13, edges rounded to nearest.
TEST(Form1TextHeight, OtherTextHeightScalesTheWindow) {
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  ASSERT_EQ(TextHeight(form), 12) << "this test runs where \"Tahoma\" measures 12";
  EXPECT_EQ(form.ClientWidth(), 568);
  EXPECT_EQ(form.ClientHeight(), 200);
  const Corner corners[] = {{11, 7},    {275, 7},   {435, 7},  {52, 33},  {266, 33},
                            {420, 33},  {-4, 66},   {271, 66}, {426, 66}, {7, 133},
                            {275, 137}, {463, 141}, {275, 157}};
  ExpectCorners(form, corners);
  // Widths follow from the scaled edges: 56..177 becomes 52..163, 288..409 266..378.
  EXPECT_EQ(form.Edit1->Width(), 111);
  EXPECT_EQ(form.Edit2->Width(), 112);
  EXPECT_EQ(form.Button1->Width(), 223);
  EXPECT_EQ(form.Button1->Height(), 47);
}

// The fonts scale by their size in points: 21 px is 16 pt, 15 pt at 12/13, drawn 20 px high;
// 27 px is 20 pt, then 18 pt, 24 px. Scaling the pixels would give 19 and 25.
TEST(Form1TextHeight, FontsScaleByTheirSizeInPoints) {
  TForm1 form;
  ASSERT_EQ(TextHeight(form), 12) << "this test runs where \"Tahoma\" measures 12";
  struct Case {
    const TControl* control;
    const char* name;
    int height;
  };
  const Case cases[] = {
      {form.Label3, "Label3", 20},   {form.Edit1, "Edit1", 20},     {form.Label7, "Label7", 21},
      {form.Button1, "Button1", 20}, {form.Label10, "Label10", 16}, {form.Label1, "Label1", 24},
  };
  for (const Case& c : cases) EXPECT_EQ(FontHeight(*c.control), c.height) << c.name;
}

}  // namespace
