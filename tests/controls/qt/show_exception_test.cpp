#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "controls/application.h"
#include "rtl/errors.h"

namespace {

TEST(ShowException, ShowsAModalBoxWithTheTitleAndTheText) {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->accept();
  });
  Application->ShowException(EConvertError("'x' is not a valid floating point value"));
  EXPECT_EQ(caption.toStdString(), Application->Title());
  EXPECT_EQ(text.toStdString(), "'x' is not a valid floating point value.");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
