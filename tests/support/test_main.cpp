// The entry point of the tests that need no window.
#include <gtest/gtest.h>

#include "tests/support/test_environment.h"

int main(int argc, char* argv[]) {
  PinLocale(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
