#include "controls/button.h"

#include <gtest/gtest.h>

#include "controls/edit.h"
#include "controls/form.h"
#include "tests/controls/test_input.h"

namespace {

TEST(Button, DisablingItWhileFocusedLeavesTheFocusOnTheWindow) {
  TForm form;
  auto* before = new TEdit(&form);
  auto* button = new TButton(&form);
  form.SetTabOrder({before, button});
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  ASSERT_TRUE(ShowActive(form));
  button->SetFocus();
  button->SetEnabled(false);
  EXPECT_TRUE(form.Focused());
  EXPECT_FALSE(before->Focused());
  ClickControl(*button);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
