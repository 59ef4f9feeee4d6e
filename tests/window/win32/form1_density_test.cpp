#include <windows.h>

#include <gtest/gtest.h>

#include "controls/native.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// ctest runs this test once per screen density, each in a Wine prefix whose LogPixels is that
// density (scripts/cross-test.sh makes them). The window font, 11 px at 96 dpi, is converted to
// the density, and the window scales by its text height there over 13, the height it was laid
// out with: Tahoma at 14 px measures 17, at 17 px 21.
TEST(Form1Density, ScalesByTheTextHeight) {
  struct Case {
    int dpi, text_height;
    RECT button;
    int client_width, client_height;
  };
  constexpr Case Cases[] = {
      // 615 × 17/13 = 804.2, 217 × 17/13 = 283.8.
      {120, 17, {10, 188, 326, 255}, 804, 284},
      // 615 × 21/13 = 993.5 (993.46), 217 × 21/13 = 350.5 (350.54).
      {144, 21, {13, 233, 402, 315}, 993, 351},
  };
  TForm1 form;
  ASSERT_TRUE(ShowActive(form));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  for (const Case& c : Cases) {
    if (c.dpi != dpi) continue;
    EXPECT_EQ(TextHeight(form), c.text_height);
    const TControl& button = *form.Button1;
    EXPECT_EQ(button.Left(), c.button.left);
    EXPECT_EQ(button.Top(), c.button.top);
    EXPECT_EQ(button.Left() + button.Width(), c.button.right);
    EXPECT_EQ(button.Top() + button.Height(), c.button.bottom);
    EXPECT_EQ(form.ClientWidth(), c.client_width);
    EXPECT_EQ(form.ClientHeight(), c.client_height);
    return;
  }
  FAIL() << "no figures for " << dpi << " dpi";
}

}  // namespace
