#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "rtl/errors.h"

namespace {

constexpr std::uint64_t Top = 0x8000000000000000;

TEST(StoreAsDouble, RoundsToNearestAndRejectsWhatDoesNotFit) {
  struct Stored {
    ExtendedBits value;
    double expected;
  };
  const Stored cases[] = {
      {{0x3FFE, Top}, 0.5},
      // 1 + 2^-53 + 2^-63, just above a midpoint between two doubles: rounds up, not to even.
      {{0x3FFF, 0x8000000000000401}, 1.0 + DBL_EPSILON},
      {{0x3FFF, 0x8000000000000400}, 1.0},  // the midpoint itself: to even
      {{0x43FE, 0xFFFFFFFFFFFFFBFF}, DBL_MAX},
      {{0x7FFF, Top}, HUGE_VAL},
      {{0xFFFF, Top}, -HUGE_VAL},
      {{0x3A87, Top}, 0.0},  // 2^-1400: underflow is no fault
      {{0x8000, 0}, -0.0},
  };
  for (const Stored& c : cases) {
    const double stored = StoreAsDouble(Extended(c.value));
    EXPECT_EQ(stored, c.expected) << c.value.SignExponent << ":" << c.value.Significand;
    EXPECT_EQ(std::signbit(stored), std::signbit(c.expected));
  }
  EXPECT_TRUE(std::isnan(StoreAsDouble(Extended(ExtendedBits{0x7FFF, 0xC000000000000000}))));

  const ExtendedBits beyond[] = {
      {0x43FE, 0xFFFFFFFFFFFFFC00},  // DBL_MAX and half its last place: to even, past the range
      {0x43FF, Top},                 // 2^1024
      {0xF2C7, Top},                 // -2^13000
  };
  for (const ExtendedBits& value : beyond) {
    Extended::ClearFaults();
    EXPECT_THROW(StoreAsDouble(Extended(value)), EOverflow);
    // The error is reported once; the record it came from is clean again.
    const FloatFaults after = Extended::Faults();
    EXPECT_FALSE(after.InvalidOp || after.ZeroDivide || after.Overflow);
  }
}

}  // namespace
