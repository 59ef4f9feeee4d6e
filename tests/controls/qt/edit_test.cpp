#include "controls/edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "controls/form.h"
#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"

namespace {

class EditTest : public testing::Test {
 protected:
  EditTest() {
    form.Show();
    edit.SetFocus();
  }

  TForm form;
  TEdit& edit = *new TEdit(&form);
};

// A field shows whatever is pasted into it: a character its face lacks is drawn from another font,
// though the window's captions are drawn from their faces alone.
TEST_F(EditTest, DrawsPastedCharactersItsFaceLacksFromOtherFonts) {
  const QString alef = QStringLiteral("\u05D0");  // in DejaVu Sans, not in the chancery face
  form.SetFont(TFont{"Tahoma", 11});
  edit.SetFont(TFont{"Monotype Corsiva", 21, true, true});
  PasteText(edit, alef.toStdString());
  EXPECT_TRUE(QFontMetrics(WidgetOf(edit).font()).inFontUcs4(alef.at(0).unicode()));
}

// Invisible characters a keyboard can type (direction marks and overrides, joiners, the soft
// hyphen) are not digits either.
TEST_F(EditTest, NumbersOnlyIgnoresTypedFormatCharacters) {
  edit.SetNumbersOnly(true);
  for (const char16_t character : {u'\u202E', u'\u200F', u'\u200D', u'\u00AD', u'5'}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(character)));
    QApplication::sendEvent(&WidgetOf(edit), &press);
  }
  EXPECT_EQ(edit.Text(), "5");
}

// The sunken border: two lines on each side, darker at the top left; the etched bevel inside it:
// a lowered line then a raised one.
TEST_F(EditTest, DrawsTheSunkenBorderAndTheBevelInsideIt) {
  edit.SetBounds(0, 0, 100, 40);
  QWidget& widget = WidgetOf(edit);
  const QPalette& colors = widget.palette();
  const auto column = [&](const QImage& image, int x) { return image.pixel(x, 20); };
  const QImage plain = widget.grab().toImage();
  EXPECT_EQ(column(plain, 0), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(column(plain, 1), colors.color(QPalette::Shadow).rgb());
  EXPECT_EQ(column(plain, 99), colors.color(QPalette::Light).rgb());
  EXPECT_EQ(column(plain, 98), colors.color(QPalette::Midlight).rgb());
  EXPECT_EQ(column(plain, 2), colors.color(QPalette::Base).rgb());
  edit.SetTileBevel(true);
  const QImage bevelled = widget.grab().toImage();
  EXPECT_EQ(column(bevelled, 2), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(column(bevelled, 3), colors.color(QPalette::Light).rgb());
  EXPECT_EQ(column(bevelled, 96), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(column(bevelled, 97), colors.color(QPalette::Light).rgb());
}

}  // namespace
