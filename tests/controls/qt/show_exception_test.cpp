#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>
#include <QTimer>
#include <string>

#include "controls/application.h"
#include "rtl/errors.h"
#include "tests/controls/shown_box.h"

namespace {

// Whether the characters of `text` from `from` on are drawn one after another left to right.
bool DrawnLeftToRight(const QString& text, int from) {
  QTextLayout layout(text, QApplication::font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  for (int i = from; i + 1 < text.size(); ++i) {
    if (line.cursorToX(i) >= line.cursorToX(i + 1)) return false;
  }
  return true;
}

// A quoted text is shown as it is: markup stays text, a NUL does not end the message.
TEST(ShowException, ShowsTheQuotedTextAsPlainTextAndWhole) {
  for (const std::string& quoted :
       {std::string("<b>x"), std::string("<hr>"), std::string{'5', '\0', '5'}}) {
    const std::string message = "'" + quoted + "' is not a valid floating point value";
    const ShownBox shown = ShowErrorReport(EConvertError(message, QuotedText{1, quoted.size()}));
    EXPECT_EQ(shown.text, message + ".");
    EXPECT_EQ(shown.read_out, message + ".");
  }
}

// A right-to-left override in the quoted text turns that text only, not the rest of the message.
TEST(ShowException, RestOfTheMessageReadsLeftToRight) {
  const std::string quoted = "\u202E5";
  const ShownBox shown = ShowErrorReport(EConvertError(
      "'" + quoted + "' is not a valid floating point value", QuotedText{1, quoted.size()}));
  const QString text = QString::fromStdString(shown.text);
  EXPECT_TRUE(DrawnLeftToRight(text, text.indexOf(u"' is")));
}

// The message label as the box drew it, and drawn again with only the message's opening up to
// the quoted text's closing quote.
struct MessageDrawing {
  QImage whole;
  QImage opening;
  int opening_width = 0;
};

MessageDrawing DrawMessage(const std::exception& error) {
  MessageDrawing drawing;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    drawing.whole = label->grab().toImage();
    const QString text = label->text();
    const QString opening = text.left(text.indexOf(u"' is") + 1);
    drawing.opening_width = label->fontMetrics().horizontalAdvance(opening);
    label->setText(opening);
    drawing.opening = label->grab().toImage();
    box->accept();
  });
  Application->ShowException(error);
  return drawing;
}

// The box's label lets the user select the message; Qt then takes the paragraph's direction from
// the first strong letter it meets, inside the quoted text too. The message still starts at the
// left with the quoted text, so its left part is drawn as that opening alone is.
TEST(ShowException, MessageQuotingARightToLeftTextReadsLeftToRight) {
  for (const std::string& quoted : {std::string("אב"), std::string("\u202Eabc")}) {
    const std::string message = "'" + quoted + "' is not a valid floating point value";
    const MessageDrawing drawing =
        DrawMessage(EConvertError(message, QuotedText{1, quoted.size()}));
    ASSERT_GT(drawing.opening_width, 0) << quoted;
    const QRect left(0, 0, drawing.opening_width, drawing.whole.height());
    EXPECT_EQ(drawing.whole.copy(left), drawing.opening.copy(left)) << quoted;
  }
}

}  // namespace
