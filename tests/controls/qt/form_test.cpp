#include "controls/form.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "controls/edit.h"
#include "controls/label.h"
#include "controls/qt/native_control.h"
#include "controls/test_input.h"

namespace {

class FormTest : public testing::Test {
 protected:
  FormTest() {
    form.SetFont({"Tahoma", 11});
    form.SetClientSize(615, 217);
    label->SetCaption("Caption");
    label->SetPosition(10, 20);
    edit->SetTileBevel(true);
    edit->SetBounds(100, 40, 121, edit->AutoHeight());
  }

  static QWidget& Widget(const TControl* control) { return WidgetOf(*control); }
  QRect Geometry(const TControl* control) { return Widget(control).geometry(); }

  TForm form;
  TLabel* label = new TLabel(&form);
  TEdit* edit = new TEdit(&form);
};

TEST_F(FormTest, MatchingTextHeightScalesNothing) {
  form.ScaleForScreen(QFontMetrics(Widget(&form).font()).height());
  EXPECT_EQ(Geometry(label).topLeft(), QPoint(10, 20));
  EXPECT_EQ(Geometry(edit), QRect(100, 40, 121, edit->AutoHeight()));
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(615, 217));
}

// Edges scale by the ratio of the text heights, so sizes follow from the scaled edges; labels
// and fields then fit their scaled fonts.
TEST_F(FormTest, OtherTextHeightScalesEdgesFontsAndClientArea) {
  const int measured = QFontMetrics(Widget(&form).font()).height();
  const int designed = measured * 2;
  const int label_font = Widget(label).font().pixelSize();
  const int edit_font = Widget(edit).font().pixelSize();
  form.ScaleForScreen(designed);
  EXPECT_EQ(Geometry(label).topLeft(), QPoint(5, 10));
  EXPECT_EQ(Widget(label).font().pixelSize(), (label_font + 1) / 2);
  EXPECT_EQ(label->Width(), QFontMetrics(Widget(label).font()).horizontalAdvance("Caption"));
  EXPECT_EQ(Widget(edit).font().pixelSize(), (edit_font + 1) / 2);
  EXPECT_EQ(Geometry(edit), QRect(50, 20, 61, edit->AutoHeight()));
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(308, 109));
}

TEST_F(FormTest, ActivationWithNoFocusedControlFocusesTheFirst) {
  TForm other;
  form.Show();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(edit->Focused());
  form.SetFocus();
  ASSERT_TRUE(ShowActive(other));
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(edit->Focused());
}

}  // namespace
