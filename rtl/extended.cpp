/*
 * Narrows to double and detects overflow from the result.
 */
#include "rtl/extended.h"

#include <cmath>

double StoreAsDouble(Extended value) {
  const double stored = value.ToDouble();
  if (std::isinf(stored) && !value.Bits().IsInfinity()) {
    // RaiseFloatFaults clears only the hardware's record, not a software one.
    Extended::ClearFaults();
    RaiseFloatFaults({.Overflow = true});
  }
  return stored;
}
