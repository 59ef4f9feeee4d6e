#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>
#include <QTimer>
#include <string>

#include "controls/application.h"
#include "rtl/errors.h"

namespace {

// What the box showed for an error: its caption, its icon and its text as drawn and as read out.
struct ShownBox {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QLabel* label = nullptr;
  QString text;
  QString read_out;
};

ShownBox Show(const std::exception& error) {
  ShownBox shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown.caption = box->windowTitle();
    shown.icon = box->icon();
    shown.text = box->text();
    // The label that draws the message.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shown.read_out = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    box->accept();
  });
  Application->ShowException(error);
  return shown;
}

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

TEST(ShowException, ShowsAModalBoxWithTheTitleAndTheText) {
  const ShownBox shown = Show(EConvertError("'x' is not a valid floating point value"));
  EXPECT_EQ(shown.caption.toStdString(), Application->Title());
  EXPECT_EQ(shown.text.toStdString(), "'x' is not a valid floating point value.");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
}

// A quoted text is shown as it is: markup stays text, a NUL does not end the message.
TEST(ShowException, ShowsTheQuotedTextAsPlainText) {
  for (const std::string& quoted :
       {std::string("<b>x"), std::string("<hr>"), std::string{'5', '\0', '5'}}) {
    const std::string message = "'" + quoted + "' is not a valid floating point value";
    const ShownBox shown = Show(EConvertError(message, QuotedText{1, quoted.size()}));
    const QString expected =
        "'\u2068" + QString::fromStdString(quoted) + "\u2069' is not a valid floating point value.";
    EXPECT_EQ(shown.text.toStdString(), expected.toStdString());
    EXPECT_EQ(shown.read_out.toStdString(), expected.toStdString());
  }
}

// A right-to-left override in the quoted text turns that text only, not the rest of the message.
TEST(ShowException, RestOfTheMessageReadsLeftToRight) {
  const std::string quoted = "\u202E5";
  const ShownBox shown = Show(EConvertError("'" + quoted + "' is not a valid floating point value",
                                            QuotedText{1, quoted.size()}));
  EXPECT_TRUE(DrawnLeftToRight(shown.text, shown.text.indexOf(u"' is")));
}

}  // namespace
