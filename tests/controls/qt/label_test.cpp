#include "controls/label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "controls/form.h"
#include "controls/qt/native_control.h"

namespace {

TEST(Label, SizesItselfToItsCaptionOnOneLine) {
  TForm form;
  TLabel& label = *new TLabel(&form);
  label.SetPosition(10, 20);
  const QFontMetrics metrics(WidgetOf(label).font());
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance(" "));  // an empty caption is one blank
  label.SetCaption("90000");
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance("90000"));
  EXPECT_EQ(label.Height(), metrics.height());
  label.SetCaption("with trailing blanks   ");
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance("with trailing blanks   "));
  EXPECT_EQ(label.Left(), 10);  // grows to the right
}

}  // namespace
