#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "controls/application.h"
#include "controls/qt/native_control.h"
#include "controls/test_input.h"
#include "window/unit1.h"

namespace {

// The standard report: a box captioned with the application title; after OK the focus is back
// on the button that was pressed.
TEST(Form1ErrorBox, NamesTheTextAndGivesTheFocusBack) {
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  TypeKeys(*form.Edit1, "1000");
  TypeKeys(*form.Edit2, "48");
  TypeKeys(*form.Edit3, "50");
  PasteText(*form.Edit2, "4x");
  QString caption, text;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = qobject_cast<QMessageBox*>(box)->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  TypeKeys(*form.Button1, " ");
  EXPECT_EQ(caption.toStdString(), Application->Title());
  EXPECT_EQ(text, "'4x' is not a valid floating point value.");
  EXPECT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(form)));
  EXPECT_TRUE(form.Button1->Focused());
}

}  // namespace
