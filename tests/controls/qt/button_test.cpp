#include "controls/button.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "controls/form.h"
#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"

namespace {

// The keypad's Enter carries Qt's keypad modifier, which is no key held.
TEST(Button, KeypadEnterPressesIt) {
  TForm form;
  auto* button = new TButton(&form);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  ASSERT_TRUE(ShowActive(form));
  button->SetFocus();
  QTest::keyClick(&WidgetOf(*button), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 1);
}

// The pointer resting on the button changes with its state, the mouse not moving: the window's
// no-drop pointer while it is disabled, its own arrow while it is enabled.
TEST(Button, PointerFollowsItsStateAtOnce) {
  TForm form;
  auto* button = new TButton(&form);
  ASSERT_TRUE(ShowActive(form));
  form.SetCursor(TCursor::crNoDrop);
  button->SetCursor(TCursor::crArrow);
  form.SetClientSize(400, 300);
  button->SetBounds(200, 200, 100, 40);
  QWidget& widget = WidgetOf(*button);
  QCursor::setPos(widget.mapToGlobal(widget.rect().center()));
  QCoreApplication::processEvents();
  QWindow& window = *WidgetOf(form).windowHandle();
  for (const bool enabled : {false, true, false}) {
    button->SetEnabled(enabled);
    EXPECT_EQ(window.cursor().shape(), enabled ? Qt::ArrowCursor : Qt::ForbiddenCursor)
        << "enabled " << enabled;
  }
}

}  // namespace
