#include <gtest/gtest.h>

#include <QWindow>

#include "controls/qt/native_control.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// ctest starts these tests with Qt's own switches for the caption and the size on the command
// line; the window the user sees keeps its own.
TEST(Form1CommandLine, QtSwitchesChangeNeitherCaptionNorSize) {
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  const QWindow* window = WidgetOf(form).windowHandle();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title().toStdString(), "Розрахунок статистики (Расчет статистики)");
  EXPECT_EQ(window->size(), QSize(615, 217));
}

}  // namespace
