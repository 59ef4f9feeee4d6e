/*
 * Reads the native style bits of a new button; the mask leaves only its type to compare.
 */
#include "controls/button.h"

#include <gtest/gtest.h>

#include "controls/form.h"
#include "tests/controls/win32/system_input.h"

namespace {

TEST(Button, IsAPlainPushButton) {
  TForm form;
  auto* button = new TButton(&form);
  const LONG style = GetWindowLongW(HandleOf(*button), GWL_STYLE);
  EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
}

}  // namespace
