// Widget tests run inside the one application object, as the program does.
#include <gtest/gtest.h>

#include "controls/application.h"
#include "rtl/floating_point.h"

int main(int argc, char* argv[]) {
  SetFloatingPointSetting();
  TApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
