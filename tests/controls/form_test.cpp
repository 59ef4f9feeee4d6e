/*
 * Checks how a window rescales itself and its controls when its font's text height differs from
 * the one given, and which control activation focuses. The fixture lays out one label and one
 * field, and the tests read the outcome through Qt's own geometry and fonts. The scaling tests
 * never show the window; the activation test does and waits for the window system.
 */
#include "controls/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "controls/edit.h"
#include "controls/label.h"

namespace {

class FormTest : public testing::Test {
 protected:
  FormTest() {
    form.SetFont({"Tahoma", 11});
    form.SetClientSize(615, 217);
    label->SetCaption("Caption");
    label->move(10, 20);
    edit->SetTileBevel(true);
    edit->SetBounds(100, 40, 121, edit->AutoHeight());
  }

  TForm form;
  TLabel* label = new TLabel(&form);
  TEdit* edit = new TEdit(&form);
};

TEST_F(FormTest, MatchingTextHeightScalesNothing) {
  form.ScaleForScreen(QFontMetrics(form.font()).height());
  EXPECT_EQ(label->pos(), QPoint(10, 20));
  EXPECT_EQ(edit->geometry(), QRect(100, 40, 121, edit->AutoHeight()));
  EXPECT_EQ(form.size(), QSize(615, 217));
}

// Edges scale by the ratio of the text heights, so sizes follow from the scaled edges; labels
// and fields then fit their scaled fonts.
TEST_F(FormTest, OtherTextHeightScalesEdgesFontsAndClientArea) {
  const int measured = QFontMetrics(form.font()).height();
  // Twice the measured height makes the scale one half, so the label's 10, 20 becomes 5, 10.
  const int designed = measured * 2;
  // Read before scaling, which replaces the fonts.
  const int label_font = label->font().pixelSize(), edit_font = edit->font().pixelSize();
  form.ScaleForScreen(designed);
  EXPECT_EQ(label->pos(), QPoint(5, 10));
  EXPECT_EQ(label->font().pixelSize(), (label_font + 1) / 2);
  EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance("Caption"));
  EXPECT_EQ(edit->font().pixelSize(), (edit_font + 1) / 2);
  // The right edge 221 halves to 110.5 and rounds to 111; less the left edge 50 that gives 61.
  EXPECT_EQ(edit->geometry(), QRect(50, 20, 61, edit->AutoHeight()));
  // 307.5 and 108.5 round up.
  EXPECT_EQ(form.size(), QSize(308, 109));
}

TEST_F(FormTest, ActivationWithNoFocusedControlFocusesTheFirst) {
  QWidget other;
  form.show();
  other.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(QApplication::focusWidget(), edit);
  form.setFocus();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(QApplication::focusWidget(), edit);
}

}  // namespace
