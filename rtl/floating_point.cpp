#include "rtl/floating_point.h"

#include <cfenv>

#include "rtl/errors.h"

#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
namespace {

constexpr int FaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

}  // namespace

void ClearFloatFaults() { std::feclearexcept(FaultFlags); }

FloatFaults PendingFloatFaults() {
  const int raised = std::fetestexcept(FaultFlags);
  return {(raised & FE_INVALID) != 0, (raised & FE_DIVBYZERO) != 0, (raised & FE_OVERFLOW) != 0};
}
#else
// WebAssembly records no floating-point faults; there the extended format is computed in
// software, which keeps its own record.
void ClearFloatFaults() {}

FloatFaults PendingFloatFaults() { return {}; }
#endif

void RaiseFloatFaults(const FloatFaults& faults) {
  if (!faults.InvalidOp && !faults.ZeroDivide && !faults.Overflow) return;
  SetFloatingPointSetting();
  ClearFloatFaults();
  if (faults.InvalidOp) throw EInvalidOp();
  if (faults.ZeroDivide) throw EZeroDivide();
  throw EOverflow();
}
