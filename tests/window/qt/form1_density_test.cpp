#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <cstdlib>

#include "controls/qt/native_control.h"
#include "window/unit1.h"

namespace {

// ctest runs this test once per screen density, given to Qt as QT_FONT_DPI (96 without it). The
// window scales by its font's text height there over 13, the height it was laid out with; the
// figures are for the fonts the install script brings.
TEST(Form1Density, ScalesByTheTextHeight) {
  struct Case {
    int dpi;
    QRect button;
    int client_width, client_height;
  };
  constexpr Case Cases[] = {
      {96, QRect(8, 144, 241, 51), 615, 217},
      {120, QRect(10, 177, 296, 63), 757, 267},
      {144, QRect(12, 222, 371, 78), 946, 334},
      {192, QRect(15, 277, 464, 98), 1183, 417},
  };
  const char* requested = std::getenv("QT_FONT_DPI");
  const int dpi = requested != nullptr ? std::atoi(requested) : 96;
  TForm1 form;
  for (const Case& c : Cases) {
    if (c.dpi != dpi) continue;
    EXPECT_EQ(WidgetOf(form).logicalDpiY(), dpi);
    EXPECT_EQ(WidgetOf(*form.Button1).geometry(), c.button);
    EXPECT_EQ(form.ClientWidth(), c.client_width);
    EXPECT_EQ(form.ClientHeight(), c.client_height);
    return;
  }
  FAIL() << "no figures for " << dpi << " dpi";
}

}  // namespace
