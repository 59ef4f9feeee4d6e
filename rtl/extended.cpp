#include "rtl/extended.h"

#include <cmath>

double StoreAsDouble(Extended value) {
  const double stored = value.ToDouble();
  if (std::isinf(stored) && !IsInfinity(value.Bits())) {
    Extended::ClearFaults();
    RaiseFloatFaults({.Overflow = true});
  }
  return stored;
}
