#include "rtl/floating_point.h"

#include <cfenv>
#include <cmath>

#include "rtl/errors.h"

namespace {

constexpr int FaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if defined(__i386__) || defined(__x86_64__)
// x87 control word: every trap masked (0x3F), reserved bit 6 set, 64-bit significand (bits 8-9
// = 11), round to nearest (bits 10-11 = 00).
constexpr unsigned short ControlWord = 0x037F;
#endif

}  // namespace

void SetFloatingPointSetting() {
#if defined(__i386__) || defined(__x86_64__)
  unsigned short word = ControlWord;
  asm volatile("fldcw %0" : : "m"(word));
#endif
  std::fesetround(FE_TONEAREST);
}

double StoreAsDouble(long double value) {
  const auto stored = static_cast<double>(value);
  if (std::isinf(stored) && std::isfinite(value)) RaiseFloatFaults({.Overflow = true});
  return stored;
}

void ClearFloatFaults() { std::feclearexcept(FaultFlags); }

FloatFaults PendingFloatFaults() {
  const int raised = std::fetestexcept(FaultFlags);
  return {(raised & FE_INVALID) != 0, (raised & FE_DIVBYZERO) != 0, (raised & FE_OVERFLOW) != 0};
}

void RaiseFloatFaults(const FloatFaults& faults) {
  if (!faults.InvalidOp && !faults.ZeroDivide && !faults.Overflow) return;
  SetFloatingPointSetting();
  ClearFloatFaults();
  if (faults.InvalidOp) throw EInvalidOp();
  if (faults.ZeroDivide) throw EZeroDivide();
  throw EOverflow();
}
