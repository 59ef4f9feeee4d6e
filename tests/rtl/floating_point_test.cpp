/*
 * Checks how a set of recorded floating-point faults turns into an exception. One test passes
 * fault sets built by hand to see which error wins; the other makes a real division by zero and
 * checks that raising the error also empties the processor's record.
 */
#include "rtl/floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <typeinfo>

#include "rtl/errors.h"

namespace {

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
  // The first row sets all three faults and each later row drops the one just reported, which pins
  // the whole order.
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
#ifndef FE_DIVBYZERO
  GTEST_SKIP() << "this processor records no floating-point faults";
#endif
  // The volatiles make the division happen at run time, where it sets the status flag.
  volatile double zero = 0;
  volatile double quotient = 1 / zero;
  static_cast<void>(quotient);
  EXPECT_TRUE(PendingFloatFaults().ZeroDivide);
  EXPECT_THROW(RaiseFloatFaults(PendingFloatFaults()), EZeroDivide);
  const FloatFaults after = PendingFloatFaults();
  EXPECT_FALSE(after.InvalidOp || after.ZeroDivide || after.Overflow);
}

}  // namespace
