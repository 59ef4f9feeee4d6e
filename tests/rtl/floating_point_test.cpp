#include "rtl/floating_point.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "rtl/errors.h"

namespace {

TEST(StoreAsDouble, RoundsToNearestAndRejectsWhatDoesNotFit) {
  EXPECT_EQ(StoreAsDouble(0.5L), 0.5);
  // Just above a midpoint between two doubles: rounds up, not to even.
  EXPECT_EQ(StoreAsDouble(1.0L + std::ldexp(1.0L, -53) + std::ldexp(1.0L, -63)), 1.0 + DBL_EPSILON);
  EXPECT_EQ(StoreAsDouble(1.0L + std::ldexp(1.0L, -53)), 1.0);
  EXPECT_EQ(StoreAsDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
  EXPECT_THROW(StoreAsDouble(1e309L), EOverflow);
  EXPECT_THROW(StoreAsDouble(-1e4000L), EOverflow);
  EXPECT_TRUE(std::isinf(StoreAsDouble(std::numeric_limits<long double>::infinity())));
  EXPECT_EQ(StoreAsDouble(1e-400L), 0.0);  // underflow is no fault
}

TEST(RaiseFloatFaults, RaisesTheFaultTheProcessorRanksFirst) {
  struct Case {
    FloatFaults faults;
    const std::type_info& error;
    const char* message;
  };
  const Case cases[] = {
      {{.InvalidOp = true, .ZeroDivide = true, .Overflow = true},
       typeid(EInvalidOp),
       "Invalid floating point operation"},
      {{.ZeroDivide = true, .Overflow = true},
       typeid(EZeroDivide),
       "Floating point division by zero"},
      {{.Overflow = true}, typeid(EOverflow), "Floating point overflow"},
  };
  for (const Case& c : cases) {
    try {
      RaiseFloatFaults(c.faults);
      ADD_FAILURE() << c.message;
    } catch (const EMathError& error) {
      EXPECT_EQ(typeid(error), c.error);
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_NO_THROW(RaiseFloatFaults({}));
}

TEST(RaiseFloatFaults, ClearsTheRecordItReports) {
  volatile double zero = 0;
  volatile double quotient = 1 / zero;
  static_cast<void>(quotient);
  EXPECT_TRUE(PendingFloatFaults().ZeroDivide);
  EXPECT_THROW(RaiseFloatFaults(PendingFloatFaults()), EZeroDivide);
  const FloatFaults after = PendingFloatFaults();
  EXPECT_FALSE(after.InvalidOp || after.ZeroDivide || after.Overflow);
}

#if defined(__i386__) || defined(__x86_64__)
TEST(SetFloatingPointSetting, SelectsExtendedPrecisionAndRoundToNearest) {
  unsigned short word = 0x0C7F;  // single precision, rounding toward zero
  asm volatile("fldcw %0" : : "m"(word));
  SetFloatingPointSetting();
  asm volatile("fnstcw %0" : "=m"(word));
  EXPECT_EQ(word & 0x0F3F, 0x033F);
}
#endif

}  // namespace
