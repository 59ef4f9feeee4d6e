#include <gtest/gtest.h>

#include <QApplication>
#include <QTextLayout>
#include <string>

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

}  // namespace
