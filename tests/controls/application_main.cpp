// Widget tests run inside the one application object, as the program does.
#include <gtest/gtest.h>

#include "controls/application.h"
#include "rtl/floating_point.h"
#include "tests/support/test_environment.h"

int main(int argc, char* argv[]) {
  PinLocale(argc, argv);
  // Headless, unless the caller chose a platform (xcb, to watch the tests).
  SetEnvironmentDefault("QT_QPA_PLATFORM", "offscreen");
  SetFloatingPointSetting();
  TApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
