/*
 * Checks how the shown window looks and answers the keyboard under Qt: caption, size, colours,
 * places, fonts, focus, typing limits and pointers. Each test builds its own TForm1 through the
 * fixture, then compares either the control's own properties or the Qt widget behind it, reached
 * through WidgetOf. Places and the window's size are fixed pixel figures, while label sizes and
 * field heights are worked out from the metrics of the font in use. The boldness check goes
 * further and draws text off screen, comparing the darkness of two renderings.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <utility>
#include <vector>

#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// How much ink a text takes in a font: the darkness summed over its pixels.
long Ink(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  // The extra width of one text height leaves room for an italic last glyph that leans past its
  // advance.
  QImage image(metrics.horizontalAdvance(text) + metrics.height(), metrics.height(),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  // drawText places the baseline, so the ascent as y puts the top of the text at the top of the
  // image.
  painter.drawText(0, metrics.ascent(), text);
  // Painting must be finished before the pixels are read.
  painter.end();
  long ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    // White adds 0 and black 255; a smoothed edge pixel of grey 55 adds 200, so partly covered
    // pixels count in proportion.
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  }
  return ink;
}

// GoogleTest makes a new fixture object for each test, so texts and focus left by one test don't
// reach the next.
class Form1LooksTest : public testing::Test {
 protected:
  // EXPECT and not ASSERT, because a fatal assertion returns from its function, which a
  // constructor doesn't allow.
  Form1LooksTest() { EXPECT_TRUE(ShowActive(form)); }

  static QWidget& Widget(const TControl* control) { return WidgetOf(*control); }

  TForm1 form;
};

TEST_F(Form1LooksTest, WindowHasItsCaptionSizeAndColour) {
  EXPECT_EQ(form.Caption(), "Розрахунок статистики (Расчет статистики)");
  EXPECT_EQ(form.ClientWidth(), 615);
  EXPECT_EQ(form.ClientHeight(), 217);
  EXPECT_EQ(Widget(&form).palette().color(QPalette::Window), QColor(255, 251, 240));
}

// Labels fit their captions in the font they are drawn with; the places are fixed.
TEST_F(Form1LooksTest, LabelsStandAtTheirPlacesWithTheirCaptions) {
  struct Case {
    TLabel* TForm1::*label;
    int left, top;
    const char* caption;
    QColor color;
    const char* family;
  };
  const QColor navy(0, 0, 128), black(0, 0, 0), red(255, 0, 0);
  // Trailing blanks in a caption matter, as the expected width is the advance of the whole string.
  // Label7 starts 4 pixels left of the client area.
  const Case cases[] = {
      {&TForm1::Label3, 12, 8, "Кількість боїв на аккаунті   ", navy, "Z003"},
      {&TForm1::Label2, 298, 8, "Поточний %", navy, "Z003"},
      {&TForm1::Label4, 471, 8, "Бажаний %", navy, "Z003"},
      {&TForm1::Label7, -4, 72, "Количество боев на аккаунте  ", black, "Z003"},
      {&TForm1::Label6, 294, 72, "Текущий %", black, "Z003"},
      {&TForm1::Label8, 461, 72, "Желаемый %", black, "Z003"},
      {&TForm1::Label10, 298, 148, "Необхідно замовити ", black, "Liberation Serif"},
      {&TForm1::Label1, 502, 153, "", red, "Z003"},
      {&TForm1::Label5, 298, 170, "Необходимо заказать", black, "Liberation Serif"},
  };
  for (const Case& c : cases) {
    const TLabel& label = *(form.*c.label);
    const QWidget& widget = Widget(&label);
    const QFontMetrics metrics(widget.font());
    // Label1 starts with no caption and is expected to be as wide as a single blank, not zero.
    const QString measured = *c.caption != '\0' ? QString::fromUtf8(c.caption) : " ";
    EXPECT_EQ(label.Caption(), c.caption);
    // The widget may reach further right, by the ink of an italic last glyph.
    EXPECT_EQ(QRect(label.Left(), widget.y(), label.Width(), label.Height()),
              QRect(c.left, c.top, metrics.horizontalAdvance(measured), metrics.height()))
        << c.caption;
    EXPECT_EQ(widget.palette().color(QPalette::WindowText), c.color) << c.caption;
    // The face may carry its foundry: "Z003 [urw]".
    EXPECT_TRUE(QFontInfo(widget.font()).family().startsWith(c.family)) << c.caption;
  }
}

// The captions are drawn from their own faces, with no fallback fonts looked for: every
// character they show, the result's digits included, must be in the face.
TEST_F(Form1LooksTest, EveryCaptionIsInItsOwnFace) {
  std::vector<std::pair<const TControl*, QString>> captions;
  for (const TLabel* label : {form.Label3, form.Label2, form.Label4, form.Label7, form.Label6,
                              form.Label8, form.Label10, form.Label5}) {
    captions.emplace_back(label, QString::fromStdString(label->Caption()));
  }
  // Label1 is empty at this point, so the ten digits stand for whatever result it may show.
  captions.emplace_back(form.Label1, QStringLiteral("0123456789"));
  captions.emplace_back(form.Button1, QString::fromStdString(form.Button1->Caption()));
  for (const auto& [control, caption] : captions) {
    const QFont& font = Widget(control).font();
    ASSERT_TRUE(font.styleStrategy() & QFont::NoFontMerging) << caption.toStdString();
    const QFontMetrics face(font);
    // Going by whole code points keeps a character outside the 16-bit range from being tested as
    // two halves.
    for (const char32_t character : caption.toUcs4()) {
      EXPECT_TRUE(face.inFontUcs4(character))
          << caption.toStdString() << ": U+" << std::hex << static_cast<unsigned>(character);
    }
  }
}

TEST_F(Form1LooksTest, FieldsAndButtonStandAtTheirPlaces) {
  struct Case {
    TControl* control;
    QRect geometry;
  };
  // The height follows the font: its text height plus 8 pixels.
  const int field_height = QFontMetrics(Widget(form.Edit1).font()).height() + 8;
  const Case cases[] = {
      {form.Edit1, QRect(56, 36, 121, field_height)},
      {form.Edit2, QRect(288, 36, 121, field_height)},
      {form.Edit3, QRect(455, 36, 121, field_height)},
      {form.Button1, QRect(8, 144, 241, 51)},
  };
  for (const Case& c : cases) EXPECT_EQ(Widget(c.control).geometry(), c.geometry);
  EXPECT_EQ(form.Button1->Caption(), "Обрахувати (Обсчитать)");
  EXPECT_TRUE(Widget(form.Edit1).font().bold() && Widget(form.Edit1).font().italic());
}

// The fields, the button and the result are bold even where the face has no bold of its own
// (the chancery stand-in has only a medium italic): their text takes clearly more ink than the
// same font drawn medium.
TEST_F(Form1LooksTest, FieldsButtonAndResultAreDrawnBold) {
  const QString text = QStringLiteral("Обрахувати 1034");
  for (const TControl* control :
       {static_cast<TControl*>(form.Edit1), static_cast<TControl*>(form.Button1),
        static_cast<TControl*>(form.Label1)}) {
    // This is a copy, so turning bold off below leaves the control's own font as it was.
    QFont medium = Widget(control).font();
    ASSERT_TRUE(medium.bold());
    medium.setBold(false);
    // A quarter more ink is demanded: if the medium text sums to 1000, the bold one must exceed
    // 1250. Multiplying before dividing keeps the integer rounding below one unit.
    EXPECT_GT(Ink(Widget(control).font(), text), Ink(medium, text) * 5 / 4)
        << QFontInfo(medium).family().toStdString();
  }
}

TEST_F(Form1LooksTest, StartsEmptyWithTheFocusInTheFirstField) {
  for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(form.Label1->Caption(), "");
  EXPECT_FALSE(form.Button1->Enabled());
  EXPECT_TRUE(form.Edit1->Focused());
}

TEST_F(Form1LooksTest, FieldsTakeDigitsUpToTheirLimits) {
  struct Case {
    TEdit* edit;
    const char* typed;
    const char* text;
  };
  // Refused characters don't use up the limit: in "12a3 4" the letter and the blank are dropped,
  // 1, 2 and 3 fill the field, and the 4 is one too many. Signs, separators and the exponent
  // letter are refused too, leaving "99" of the last text.
  const Case cases[] = {
      {form.Edit1, "1234567", "123456"},
      {form.Edit2, "12a3 4", "123"},
      {form.Edit3, "-9.+e,9", "99"},
  };
  for (const Case& c : cases) {
    TypeKeys(*c.edit, c.typed);
    EXPECT_EQ(c.edit->Text(), c.text) << c.typed;
  }
}

TEST_F(Form1LooksTest, EnteringAFieldWithTheKeyboardSelectsItsText) {
  // The text is set while the focus is elsewhere, so the selection found afterwards comes from the
  // Tab that enters the field.
  form.Edit2->SetText("48");
  TypeKeys(*form.Edit1, "\t");
  EXPECT_TRUE(form.Edit2->Focused());
  EXPECT_EQ(WidgetOf<QLineEdit>(*form.Edit2).selectedText(), "48");
}

TEST_F(Form1LooksTest, TabSkipsTheButtonWhileItIsDisabled) {
  TypeKeys(*form.Edit3, "\t");
  EXPECT_TRUE(form.Edit1->Focused());
  // Text in all three fields enables the button, which puts it back in the Tab order between Edit3
  // and Edit1.
  for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) edit->SetText("1");
  TypeKeys(*form.Edit3, "\t");
  EXPECT_TRUE(form.Button1->Focused());
  TypeKeys(*form.Button1, "\t");
  EXPECT_TRUE(form.Edit1->Focused());
}

TEST_F(Form1LooksTest, PointersShowWhatCanBeUsed) {
  EXPECT_EQ(Widget(&form).cursor().shape(), Qt::ForbiddenCursor);
  EXPECT_EQ(Widget(form.Label3).cursor().shape(), Qt::ForbiddenCursor);
  EXPECT_EQ(Widget(form.Edit1).cursor().shape(), Qt::IBeamCursor);
  // The button is still disabled here, as the fields are empty, yet it has the plain arrow and not
  // the window's forbidden sign.
  EXPECT_EQ(Widget(form.Button1).cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
