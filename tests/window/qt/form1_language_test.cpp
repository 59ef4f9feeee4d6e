// Qt's own texts in the window speak the user's language: run in C.UTF-8, uk_UA.UTF-8 and
// ru_RU.UTF-8.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// A field's context menu in each language, without its mnemonics and shortcuts.
struct Language {
  QLocale::Language language;
  QStringList field_menu;
};

const Language Languages[] = {
    {QLocale::C, {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}},
    {QLocale::Ukrainian,
     {"Повернути", "Повторити", "Вирізати", "Копіювати", "Вставити", "Видалити", "Виділити все"}},
    {QLocale::Russian,
     {"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить", "Удалить",
      "Выделить всё"}},
};

// What a right click on `widget` offers, as the menu it brings up reads, which it then closes.
// (QTest's clicks go to the widget itself, past the window that turns a right click into a
// request for the menu.)
QStringList ContextMenu(QWidget& widget) {
  const QPoint middle = widget.rect().center();
  QContextMenuEvent click(QContextMenuEvent::Mouse, middle, widget.mapToGlobal(middle));
  QApplication::sendEvent(&widget, &click);
  QStringList texts;
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return texts;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  menu->close();
  return texts;
}

TEST(Form1Language, FieldsContextMenuIsInTheUsersLanguage) {
  const auto* expected = std::ranges::find(Languages, QLocale().language(), &Language::language);
  ASSERT_NE(expected, std::end(Languages)) << "no texts for " << QLocale().name().toStdString();
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) {
    EXPECT_EQ(ContextMenu(WidgetOf(*edit)).join(", ").toStdString(),
              expected->field_menu.join(", ").toStdString());
  }
}

}  // namespace
