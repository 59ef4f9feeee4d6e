/*
 * Drives the controls as a user would, by sending QTest key and mouse events to the Qt widgets
 * behind them. Keys go to the widget that has the focus, so a window should be made active with
 * ShowActive first.
 */
#include "tests/controls/test_input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "controls/qt/native_control.h"

bool ShowActive(TForm& form) {
  QWidget& window = WidgetOf(form);
  window.show();
  window.activateWindow();
  // Activation is asynchronous, so this waits for it and returns false if it times out.
  return QTest::qWaitForWindowActive(&window);
}

void TypeKeys(TControl& control, std::string_view keys) {
  // A control that already has the focus is left alone, so its caret and selection are not
  // disturbed.
  if (!control.Focused()) control.SetFocus();
  for (const char key : keys) {
    // Keys go where the focus is now: a Tab moves it on.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &WidgetOf(control), key);
  }
}

void PressKey(Key key, KeyModifiers held) {
  // In the order of Key's members.
  static constexpr Qt::Key QtKeys[] = {
      Qt::Key_unknown, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
      Qt::Key_Left,    Qt::Key_Up,  Qt::Key_Right,  Qt::Key_Down,
  };
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, held.Shift);
  modifiers.setFlag(Qt::ControlModifier, held.Control);
  modifiers.setFlag(Qt::AltModifier, held.Alt);
  modifiers.setFlag(Qt::MetaModifier, held.Meta);
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : QApplication::activeWindow(),
                  QtKeys[static_cast<int>(key)], modifiers);
}

void PasteText(TEdit& edit, const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  if (!edit.Focused()) edit.SetFocus();
  auto& line_edit = WidgetOf<QLineEdit>(edit);
  // The paste replaces the whole text instead of adding to it.
  line_edit.selectAll();
  QTest::keyClick(&line_edit, Qt::Key_V, Qt::ControlModifier);
}

void ClickControl(TControl& control) { QTest::mouseClick(&WidgetOf(control), Qt::LeftButton); }

// Runs once an event loop is processing events, not inside this call.
void PostAction(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
