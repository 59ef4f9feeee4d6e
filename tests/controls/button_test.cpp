// The push button's keys and focus on every backend: the keys its rule names press it, and no
// other key does.
#include "controls/button.h"

#include <gtest/gtest.h>

#include "controls/edit.h"
#include "controls/form.h"
#include "tests/controls/test_input.h"

namespace {

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    // The button sits between the two fields, so an arrow or Tab in either direction has a field
    // to land on.
    form.SetTabOrder({before, button, after});
    button->OnClick = [this](TObject*) { ++clicks; };
    // EXPECT_TRUE because the ASSERT macros return from the function, which a constructor does not
    // allow.
    EXPECT_TRUE(ShowActive(form));
    button->SetFocus();
  }

  TForm form;
  // Members are initialised in the order they are declared, so the form must stay above the
  // controls that take its address.
  TEdit* before = new TEdit(&form);
  TButton* button = new TButton(&form);
  TEdit* after = new TEdit(&form);
  int clicks = 0;
};

TEST_F(ButtonTest, SpaceAndPlainEnterPressIt) {
  PressKey(Key::Space);
  EXPECT_EQ(clicks, 1);
  PressKey(Key::Enter);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(button->Focused());
}

TEST_F(ButtonTest, EnterWithShiftCtrlOrAltAndEscapeDoNotPressIt) {
  const KeyModifiers shift{.Shift = true}, control{.Control = true}, alt{.Alt = true};
  for (const KeyModifiers& held : {shift, control, alt}) {
    PressKey(Key::Enter, held);
    EXPECT_EQ(clicks, 0) << "Shift " << held.Shift << ", Ctrl " << held.Control << ", Alt "
                         << held.Alt;
  }
  PressKey(Key::Escape);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->Focused());
}

TEST_F(ButtonTest, EnterOrEscapeInAFieldDoesNotPressIt) {
  before->SetFocus();
  PressKey(Key::Enter);
  PressKey(Key::Escape);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ArrowsMoveTheFocusAlongTheKeyboardOrder) {
  struct Case {
    Key key;
    TControl* focused;
  };
  for (const Case& c : {Case{Key::Left, before}, Case{Key::Up, before}, Case{Key::Right, after},
                        Case{Key::Down, after}}) {
    // The previous arrow moved the focus to a field, so each case starts again from the button.
    button->SetFocus();
    PressKey(c.key);
    EXPECT_TRUE(c.focused->Focused()) << static_cast<int>(c.key);
  }
}

TEST_F(ButtonTest, TabSkipsItWhileDisabled) {
  button->SetEnabled(false);
  // The button had the focus when it was disabled; TypeKeys first focuses the field before it, and
  // the Tab then has to pass over the button.
  TypeKeys(*before, "\t");
  EXPECT_TRUE(after->Focused());
  PressKey(Key::Tab, {.Shift = true});
  EXPECT_TRUE(before->Focused());
}

// The keyboard order is the window's, not the order the controls were made in.
TEST_F(ButtonTest, TabFollowsTheGivenOrderAndGoesRound) {
  form.SetTabOrder({after, before, button});
  TypeKeys(*after, "\t");
  EXPECT_TRUE(before->Focused());
  // The first Tab goes from the field to the button, the last in the order, and the second wraps
  // round to the first; Shift+Tab below wraps the other way.
  TypeKeys(*before, "\t\t");
  EXPECT_TRUE(after->Focused());
  PressKey(Key::Tab, {.Shift = true});
  EXPECT_TRUE(button->Focused());
}

TEST_F(ButtonTest, DisablingItWhileFocusedLeavesTheFocusOnTheWindow) {
  button->SetEnabled(false);
  EXPECT_TRUE(form.Focused());
  EXPECT_FALSE(before->Focused());
  // A click on the disabled button must not reach OnClick either.
  ClickControl(*button);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
