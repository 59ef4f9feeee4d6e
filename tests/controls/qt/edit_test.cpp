#include "controls/edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "controls/form.h"
#include "controls/qt/native_control.h"
#include "controls/test_input.h"

namespace {

class EditTest : public testing::Test {
 protected:
  EditTest() {
    edit.OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &edit);
      changes.push_back(edit.Text());
    };
    form.Show();
    edit.SetFocus();
  }

  TForm form;
  TEdit& edit = *new TEdit(&form);
  std::vector<std::string> changes;
};

TEST_F(EditTest, WritingATextNotifiesOnlyAChange) {
  edit.SetText("12");
  EXPECT_EQ(changes, std::vector<std::string>{"12"});
  edit.SetText("12");
  EXPECT_EQ(changes.size(), 1U);
  edit.SetText("");
  EXPECT_EQ(changes, (std::vector<std::string>{"12", ""}));
}

TEST_F(EditTest, NumbersOnlyIgnoresTypedNonDigitsButNotPaste) {
  edit.SetNumbersOnly(true);
  edit.SetMaxLength(3);
  QWidget& widget = WidgetOf(edit);
  QTest::keyClicks(&widget, "1a -.,+e2");
  EXPECT_EQ(edit.Text(), "12");
  QTest::keyClicks(&widget, "345");
  EXPECT_EQ(edit.Text(), "123");
  edit.SetText("");
  QApplication::clipboard()->setText("x5y7");
  QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "x5y");
}

}  // namespace
