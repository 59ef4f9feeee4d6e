// What a screen reader is told about the window, through Qt's accessibility interfaces (the
// AT-SPI check reads the same from the running program).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"
#include "tests/window/captions_in_order.h"
#include "window/unit1.h"

namespace {

QAccessibleInterface* Accessible(const TControl* control) {
  return QAccessible::queryAccessibleInterface(&WidgetOf(*control));
}

std::vector<std::string> Names(
    const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& related) {
  std::vector<std::string> names;
  for (const auto& [other, relation] : related)
    names.push_back(other->text(QAccessible::Name).toStdString());
  return names;
}

std::vector<std::string> LabelsOf(const TControl* control) {
  return Names(Accessible(control)->relations(QAccessible::Label));
}

class Form1AccessibilityTest : public testing::Test {
 protected:
  Form1AccessibilityTest() { EXPECT_TRUE(ShowActive(form)); }

  TForm1 form;
};

TEST_F(Form1AccessibilityTest, WindowIsAWindow) {
  EXPECT_EQ(Accessible(&form)->role(), QAccessible::Window);
  EXPECT_EQ(Accessible(&form)->text(QAccessible::Name),
            "Розрахунок статистики (Расчет статистики)");
}

// Ukrainian first, then Russian, for the result as for every field.
TEST_F(Form1AccessibilityTest, FieldsAndResultAreLabelledByTheirCaptions) {
  for (const auto& [control, captions] : CaptionedControls(form)) {
    EXPECT_EQ(LabelsOf(control), captions);
  }
  EXPECT_EQ(Accessible(form.Edit2)->text(QAccessible::Name), "Поточний % (Текущий %)");
}

// The result is read out as the number it shows. (Qt announces the change only to a screen reader
// that listens, which the offscreen platform has none of: the AT-SPI check hears it.)
TEST_F(Form1AccessibilityTest, ResultIsNamedByItsNumber) {
  TypeKeys(*form.Edit1, "1000");
  TypeKeys(*form.Edit2, "48");
  TypeKeys(*form.Edit3, "50");
  ClickControl(*form.Button1);
  EXPECT_EQ(Accessible(form.Label1)->text(QAccessible::Name), "134");
}

// An empty result is read out as nothing, not as the caption beside it: at start, after a press
// that only clears the percentages and after a press that reports an error.
TEST_F(Form1AccessibilityTest, EmptyResultHasNoName) {
  const auto name = [&] { return Accessible(form.Label1)->text(QAccessible::Name).toStdString(); };
  EXPECT_EQ(name(), "");

  TypeKeys(*form.Edit1, "1000");
  TypeKeys(*form.Edit2, "48");
  TypeKeys(*form.Edit3, "50");
  ClickControl(*form.Button1);
  ASSERT_EQ(name(), "134");
  TypeKeys(*form.Edit2, "0");
  ClickControl(*form.Button1);  // 480 is not below 50: the percentages are cleared
  EXPECT_EQ(name(), "");

  TypeKeys(*form.Edit2, "48");
  TypeKeys(*form.Edit3, "50");
  PasteText(*form.Edit2, "4x");
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  ClickControl(*form.Button1);
  EXPECT_EQ(name(), "");
}

TEST_F(Form1AccessibilityTest, DisabledButtonIsSaidToBeDisabled) {
  EXPECT_TRUE(Accessible(form.Button1)->state().disabled);
  for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) TypeKeys(*edit, "5");
  EXPECT_FALSE(Accessible(form.Button1)->state().disabled);
}

// The error box is a modal alert that carries its message.
TEST_F(Form1AccessibilityTest, ErrorBoxIsAModalAlertWithTheMessage) {
  TypeKeys(*form.Edit1, "1000");
  TypeKeys(*form.Edit2, "48");
  TypeKeys(*form.Edit3, "50");
  PasteText(*form.Edit2, "4x");
  QAccessible::Role role = QAccessible::NoRole;
  bool modal = false;
  QString value;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
    role = alert->role();
    modal = alert->state().modal;
    value = alert->text(QAccessible::Value);
    qobject_cast<QMessageBox*>(box)->accept();
  });
  ClickControl(*form.Button1);
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_TRUE(modal);
  EXPECT_EQ(value.toStdString(), "'4x' is not a valid floating point value.");
}

}  // namespace
