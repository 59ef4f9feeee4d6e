#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "controls/application.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// The box shows the pasted text as it is, plain and whole, a right-to-left one kept to itself.
TEST(Form1ErrorBox, ShowsThePastedTextPlainAndWhole) {
  struct Case {
    TEdit* TForm1::*edit;
    std::string text;
  };
  const Case cases[] = {
      {&TForm1::Edit1, "<b>x"},    {&TForm1::Edit2, "<b>"},
      {&TForm1::Edit1, "<hr>"},    {&TForm1::Edit2, std::string{'5', '\0', '5'}},
      {&TForm1::Edit2, "\u202E5"},  // a right-to-left override, then the digit 5
  };
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  for (const Case& c : cases) {
    TypeKeys(*form.Edit1, "1000");
    TypeKeys(*form.Edit2, "48");
    TypeKeys(*form.Edit3, "50");
    PasteText(*(form.*c.edit), c.text);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      format = box->textFormat();
      box->accept();
    });
    ClickControl(*form.Button1);
    // Only the right-to-left override is set apart by direction isolates.
    const std::string quoted = c.text.starts_with("\u202E") ? "\u2068" + c.text + "\u2069" : c.text;
    EXPECT_EQ(text.toStdString(), "'" + quoted + "' is not a valid floating point value.");
    EXPECT_EQ(format, Qt::PlainText) << c.text;
    for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) edit->SetText("");
  }
}

}  // namespace
