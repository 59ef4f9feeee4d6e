/*
 * Checks through the controls' own interface that a window activated with no control focused
 * enters its field, though the label was created first.
 */
#include "controls/form.h"

#include <gtest/gtest.h>

#include "controls/edit.h"
#include "controls/label.h"
#include "tests/controls/test_input.h"

namespace {

class FormTest : public testing::Test {
 protected:
  FormTest() {
    form.SetFont({"Tahoma", 11});
    form.SetClientSize(615, 217);
    label->SetCaption("Caption");
    label->SetPosition(10, 20);
    edit->SetTileBevel(true);
    edit->SetBounds(100, 40, 121, edit->AutoHeight());
  }

  TForm form;
  TLabel* label = new TLabel(&form);
  TEdit* edit = new TEdit(&form);
};

TEST_F(FormTest, ActivationWithNoFocusedControlFocusesTheFirst) {
  TForm other;
  form.Show();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(edit->Focused());
  // Takes the focus off the field, so the second activation has to choose a control again.
  form.SetFocus();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(edit->Focused());
}

}  // namespace
