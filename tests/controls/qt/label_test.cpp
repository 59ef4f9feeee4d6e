#include "controls/label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <string>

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

// The rightmost column of red ink in the picture, or -1.
int RightmostInk(const QImage& picture) {
  for (int x = picture.width() - 1; x >= 0; --x) {
    for (int y = 0; y < picture.height(); ++y) {
      const QColor pixel = picture.pixelColor(x, y);
      if (pixel.red() - pixel.green() > 96) return x;
    }
  }
  return -1;
}

// An italic caption's last glyph leans past its advance: the label draws all of its ink, as the
// text drawn on its own shows it, while its width stays the advance.
TEST(Label, DrawsTheLastGlyphWhole) {
  TForm form;
  form.SetClientSize(300, 100);
  form.SetColor(clCream);
  TLabel& label = *new TLabel(&form);
  label.SetFont({"Monotype Corsiva", 27, true, true, clRed});
  label.SetCaption("71429");
  label.SetPosition(10, 20);
  const QFont font = WidgetOf(label).font();
  const QFontMetrics metrics(font);
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance("71429"));

  QImage alone(label.Width() + 40, metrics.height(), QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    QPainter painter(&alone);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(0, metrics.ascent(), "71429");
  }
  const int ink = RightmostInk(alone);
  ASSERT_GE(ink, label.Width()) << "the face has no overhang here";
  const QImage drawn =
      WidgetOf(form).grab(QRect(10, 20, label.Width() + 40, metrics.height())).toImage();
  EXPECT_EQ(RightmostInk(drawn), ink);
}

// Markup is shown as written: the label needs the room of every character of it.
TEST(Label, ShowsMarkupAsWritten) {
  TForm form;
  TLabel& label = *new TLabel(&form);
  label.SetCaption("<b>5</b>");
  const auto& widget = WidgetOf<QLabel>(label);
  EXPECT_GE(widget.sizeHint().width(), QFontMetrics(widget.font()).horizontalAdvance("<b>5</b>"));
}

// A label is read out as the caption it shows, an empty one as nothing rather than as the caption
// of a label that names it; that caption still says which control it names.
TEST(Label, IsNamedByItsOwnCaptionEvenAnEmptyOne) {
  TForm form;
  TLabel& result = *new TLabel(&form);
  TLabel& caption = *new TLabel(&form);
  caption.SetCaption("Result");
  caption.SetLabelFor(result);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&WidgetOf(result));
  EXPECT_EQ(accessible->role(), QAccessible::StaticText);
  for (const std::string text : {"", "134", ""}) {
    result.SetCaption(text);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), text);
  }
  const auto named =
      QAccessible::queryAccessibleInterface(&WidgetOf(caption))->relations(QAccessible::Labelled);
  ASSERT_EQ(named.size(), 1);
  EXPECT_EQ(named.front().first, accessible);
}

}  // namespace
