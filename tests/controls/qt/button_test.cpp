#include "controls/button.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "controls/edit.h"
#include "controls/form.h"
#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"

namespace {

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    button->OnClick = [this](TObject*) { ++clicks; };
    EXPECT_TRUE(ShowActive(form));
    button->SetFocus();
  }

  QWidget& Widget(const TControl* control) { return WidgetOf(*control); }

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
    QTest::keyClick(&Widget(button), c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks) << c.key << " " << c.modifiers;
  }
}

TEST_F(ButtonTest, EnterInAFieldDoesNotPressIt) {
  before->SetFocus();
  QTest::keyClick(&Widget(before), Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ArrowsMoveTheFocusAlongTheKeyboardOrder) {
  QTest::keyClick(&Widget(button), Qt::Key_Left);
  EXPECT_TRUE(before->Focused());
  button->SetFocus();
  QTest::keyClick(&Widget(button), Qt::Key_Down);
  EXPECT_TRUE(after->Focused());
}

// The pointer resting on the button changes with its state, the mouse not moving: the window's
// no-drop pointer while it is disabled, its own arrow while it is enabled.
TEST_F(ButtonTest, PointerFollowsItsStateAtOnce) {
  form.SetCursor(TCursor::crNoDrop);
  button->SetCursor(TCursor::crArrow);
  // Clear of the fields, which keep their own places.
  form.SetClientSize(400, 300);
  button->SetBounds(200, 200, 100, 40);
  QWidget& widget = Widget(button);
  QCursor::setPos(widget.mapToGlobal(widget.rect().center()));
  QCoreApplication::processEvents();
  QWindow& window = *Widget(&form).windowHandle();
  for (const bool enabled : {false, true, false}) {
    button->SetEnabled(enabled);
    EXPECT_EQ(window.cursor().shape(), enabled ? Qt::ArrowCursor : Qt::ForbiddenCursor)
        << "enabled " << enabled;
  }
}

}  // namespace
