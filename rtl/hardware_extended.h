#pragma once

#include "rtl/extended_bits.h"
#include "rtl/floating_point.h"

// Extended arithmetic on the processor's own 80-bit format, for where LongDoubleIsExtended;
// faults come from its status flags.
class HardwareExtended {
 public:
  explicit HardwareExtended(double value) : value_(value) {}
  explicit HardwareExtended(ExtendedBits bits) : value_(LongDoubleFromBits(bits)) {}

  friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ + b.value_);
  }
  friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ - b.value_);
  }
  friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ * b.value_);
  }
  friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ / b.value_);
  }
  friend bool operator>=(HardwareExtended a, HardwareExtended b) { return a.value_ >= b.value_; }
  friend bool operator<(HardwareExtended a, HardwareExtended b) { return a.value_ < b.value_; }

  // From the bits: the processor's own test would record an invalid operation for a refused
  // encoding or a signalling NaN.
  bool IsNaN() const { return Bits().IsUnordered(); }
  double ToDouble() const { return static_cast<double>(value_); }
  ExtendedBits Bits() const { return BitsOfLongDouble(value_); }

  static void ClearFaults() { ClearFloatFaults(); }
  static FloatFaults Faults() { return PendingFloatFaults(); }

 private:
  explicit HardwareExtended(long double value) : value_(value) {}

  long double value_;
};
