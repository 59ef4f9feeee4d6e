/*
 * Loads a different control word first, so extended precision, rounding to nearest and the masked
 * exceptions must come from the call.
 */
#include <gtest/gtest.h>

#include "rtl/floating_point.h"

namespace {

TEST(SetFloatingPointSetting, SelectsExtendedPrecisionAndRoundToNearest) {
  unsigned short word = 0x0C7F;  // single precision, rounding toward zero
  asm volatile("fldcw %0" : : "m"(word));
  SetFloatingPointSetting();
  asm volatile("fnstcw %0" : "=m"(word));
  EXPECT_EQ(word & 0x0F3F, 0x033F);
}

}  // namespace
