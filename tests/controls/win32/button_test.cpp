#include "controls/button.h"

#include <gtest/gtest.h>

#include "controls/edit.h"
#include "controls/form.h"
#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"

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

TEST_F(ButtonTest, IsAPlainPushButton) {
  const LONG style = GetWindowLongW(HandleOf(*button), GWL_STYLE);
  EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(ButtonTest, SpaceAndPlainEnterPressIt) {
  struct Case {
    WORD key, held;
    int clicks;
  };
  constexpr Case Cases[] = {
      {VK_SPACE, 0, 1},           {VK_RETURN, 0, 1},       {VK_RETURN, VK_SHIFT, 0},
      {VK_RETURN, VK_CONTROL, 0}, {VK_RETURN, VK_MENU, 0}, {VK_ESCAPE, 0, 0},
  };
  for (const Case& c : Cases) {
    clicks = 0;
    if (c.held != 0) {
      PressKey(c.key, {c.held});
    } else {
      PressKey(c.key);
    }
    EXPECT_EQ(clicks, c.clicks) << c.key << " " << c.held;
    EXPECT_TRUE(button->Focused());
  }
}

TEST_F(ButtonTest, EnterOrEscapeInAFieldDoesNotPressIt) {
  before->SetFocus();
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ArrowsMoveTheFocusAlongTheKeyboardOrder) {
  struct Case {
    WORD key;
    TControl* focused;
  };
  for (const Case& c :
       {Case{VK_LEFT, before}, Case{VK_UP, before}, Case{VK_RIGHT, after}, Case{VK_DOWN, after}}) {
    button->SetFocus();
    PressKey(c.key);
    EXPECT_TRUE(c.focused->Focused()) << c.key;
  }
}

TEST_F(ButtonTest, TabSkipsItWhileDisabled) {
  button->SetEnabled(false);
  TypeKeys(*before, "\t");
  EXPECT_TRUE(after->Focused());
  PressKey(VK_TAB, {VK_SHIFT});
  EXPECT_TRUE(before->Focused());
}

}  // namespace
