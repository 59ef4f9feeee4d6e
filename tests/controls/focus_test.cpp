// Where the keyboard focus goes when the user clicks around or comes back to the window.
#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"
#include "tests/controls/test_input.h"

namespace {

class FocusTest : public testing::Test {
 protected:
  FocusTest() {
    form.SetClientSize(300, 200);
    edit->SetBounds(10, 10, 100, 30);
    label->SetCaption("Caption");
    label->SetPosition(10, 60);
    button->SetBounds(10, 100, 100, 30);
    button->SetEnabled(false);
    EXPECT_TRUE(ShowActive(form));
  }

  // Another window takes the activation, then this one gets it back.
  void SwitchAwayAndBack() {
    ASSERT_TRUE(ShowActive(other));
    ASSERT_TRUE(ShowActive(form));
  }

  TForm form;
  TEdit* edit = new TEdit(&form);
  TLabel* label = new TLabel(&form);
  TButton* button = new TButton(&form);
  TForm other;
};

TEST_F(FocusTest, ClicksBesideTheFieldLeaveItTheFocus) {
  TypeKeys(*edit, "1");
  ClickControl(form);  // the middle of the window is its bare surface
  EXPECT_TRUE(edit->Focused());
  ClickControl(*label);
  EXPECT_TRUE(edit->Focused());
  ClickControl(*button);
  EXPECT_TRUE(edit->Focused());
  TypeKeys(*edit, "2");
  EXPECT_EQ(edit->Text(), "12");
}

TEST_F(FocusTest, ComingBackKeepsTheFocusedFieldsCaret) {
  TypeKeys(*edit, "10");
  SwitchAwayAndBack();
  EXPECT_TRUE(edit->Focused());
  TypeKeys(*edit, "00");
  EXPECT_EQ(edit->Text(), "1000");
}

// With the focus on the window itself, activation enters the first control as the keyboard
// does, selecting its text.
TEST_F(FocusTest, ComingBackWithNoFocusedControlEntersTheFirstWithItsTextSelected) {
  edit->SetText("48");
  form.SetFocus();
  ASSERT_TRUE(form.Focused());
  SwitchAwayAndBack();
  EXPECT_TRUE(edit->Focused());
  TypeKeys(*edit, "5");
  EXPECT_EQ(edit->Text(), "5");
}

// A window that comes back holding the focus itself enters its first control; one that comes
// back with a control focused keeps it there. So does a window shown before another took the
// activation, when it gets it for the first time.
TEST(Activation, WithNoFocusedControlFocusesTheFirst) {
  TForm form;
  // The window owns its controls and deletes them with itself.
  auto* label = new TLabel(&form);
  auto* edit = new TEdit(&form);
  auto* button = new TButton(&form);
  label->SetCaption("Caption");
  label->SetPosition(10, 20);
  edit->SetBounds(100, 40, 121, edit->AutoHeight());
  button->SetBounds(100, 80, 121, 30);
  form.SetClientSize(300, 200);
  TForm other;
  form.Show();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(edit->Focused());
  button->SetFocus();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(button->Focused());
  form.SetFocus();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(edit->Focused());
}

// Activation passes over a first control that cannot take the focus: when the window is first
// shown, and when it comes back holding the focus itself.
TEST(Activation, EntersTheFirstControlThatTakesTheFocus) {
  TForm form;
  auto* first = new TEdit(&form);
  auto* second = new TEdit(&form);
  first->SetBounds(10, 10, 100, 30);
  second->SetBounds(10, 50, 100, 30);
  form.SetTabOrder({first, second});
  first->SetEnabled(false);
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(second->Focused());
  form.SetFocus();
  ASSERT_TRUE(form.Focused());
  TForm other;
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(second->Focused());
  EXPECT_FALSE(first->Focused());
}

}  // namespace
