#include "controls/button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/edit.h"
#include "controls/form.h"

namespace {

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    button->OnClick = [this](TObject*) { ++clicks; };
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    button->setFocus(Qt::TabFocusReason);
  }

  TForm form;
  TEdit* before = new TEdit(&form);
  TButton* button = new TButton(&form);
  TEdit* after = new TEdit(&form);
  int clicks = 0;
};

TEST_F(ButtonTest, SpaceAndPlainEnterPressIt) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
  };
  constexpr Case Cases[] = {
      {Qt::Key_Space, Qt::NoModifier, 1},       {Qt::Key_Return, Qt::NoModifier, 1},
      {Qt::Key_Enter, Qt::KeypadModifier, 1},   {Qt::Key_Return, Qt::ShiftModifier, 0},
      {Qt::Key_Return, Qt::ControlModifier, 0}, {Qt::Key_Return, Qt::AltModifier, 0},
      {Qt::Key_Escape, Qt::NoModifier, 0},
  };
  for (const Case& c : Cases) {
    clicks = 0;
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks) << c.key << " " << c.modifiers;
  }
}

TEST_F(ButtonTest, EnterInAFieldDoesNotPressIt) {
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ArrowsMoveTheFocusAlongTheKeyboardOrder) {
  QTest::keyClick(button, Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), before);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), after);
}

TEST_F(ButtonTest, DisablingItWhileFocusedLeavesTheFocusOnTheWindow) {
  button->SetEnabled(false);
  EXPECT_EQ(QApplication::focusWidget(), &form);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
