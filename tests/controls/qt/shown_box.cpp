/*
 * Reads what an error box shows while it is open, then closes it, so that tests can compare its
 * contents afterwards.
 */
#include "tests/controls/shown_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "controls/application.h"
#include "controls/qt/native_control.h"

ShownBox ReadErrorBox(const std::function<void()>& raise) {
  ShownBox shown;
  // Queued before the box opens, since raise blocks in the box's own event loop; that loop runs
  // this, while shown is still alive.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown.caption = box->windowTitle().toStdString();
    shown.error_icon = box->icon() == QMessageBox::Critical;
    shown.text = box->text().toStdString();
    // The label that draws the message.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shown.read_out =
        QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString();
    // Dismisses the box so that raise can return; everything has to be read before this.
    QTest::keyClick(box, Qt::Key_Return);
  });
  raise();
  return shown;
}

// Qt needs no active window for the box: it is modal to the application.
ShownBox ShowErrorReport(const std::exception& error) {
  return ReadErrorBox([&] { Application->ShowException(error); });
}

bool IsActive(TForm& form) { return QTest::qWaitForWindowActive(&WidgetOf(form)); }
