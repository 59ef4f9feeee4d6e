#include "controls/label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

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

// Markup is shown as written: the label needs the room of every character of it.
TEST(Label, ShowsMarkupAsWritten) {
  TForm form;
  TLabel& label = *new TLabel(&form);
  label.SetCaption("<b>5</b>");
  const auto& widget = WidgetOf<QLabel>(label);
  EXPECT_GE(widget.sizeHint().width(), QFontMetrics(widget.font()).horizontalAdvance("<b>5</b>"));
}

}  // namespace
