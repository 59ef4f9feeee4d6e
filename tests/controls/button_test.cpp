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
    form.SetTabOrder({before, button, after});
    button->OnClick = [this](TObject*) { ++clicks; };
    EXPECT_TRUE(ShowActive(form));
    button->SetFocus();
  }

  TForm form;
  TEdit* before = new TEdit(&form);
  TButton* button = new TButton(&form);
  TEdit* after = new TEdit(&form);
  int clicks = 0;
};

TEST_F(ButtonTest, SpaceAndPlainEnterPressIt) {
  struct Case {
    const char* name;
    Key key;
    KeyModifiers held;
    int clicks;
  };
  const Case cases[] = {
      {"Space", Key::Space, {}, 1},
      {"Enter", Key::Enter, {}, 1},
      {"Shift+Enter", Key::Enter, {.Shift = true}, 0},
      {"Ctrl+Enter", Key::Enter, {.Control = true}, 0},
      {"Alt+Enter", Key::Enter, {.Alt = true}, 0},
      {"Escape", Key::Escape, {}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    PressKey(c.key, c.held);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    EXPECT_TRUE(button->Focused()) << c.name;
  }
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
    button->SetFocus();
    PressKey(c.key);
    EXPECT_TRUE(c.focused->Focused()) << static_cast<int>(c.key);
  }
}

TEST_F(ButtonTest, TabSkipsItWhileDisabled) {
  button->SetEnabled(false);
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
  TypeKeys(*before, "\t\t");
  EXPECT_TRUE(after->Focused());
  PressKey(Key::Tab, {.Shift = true});
  EXPECT_TRUE(button->Focused());
}

TEST_F(ButtonTest, DisablingItWhileFocusedLeavesTheFocusOnTheWindow) {
  button->SetEnabled(false);
  EXPECT_TRUE(form.Focused());
  EXPECT_FALSE(before->Focused());
  ClickControl(*button);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
