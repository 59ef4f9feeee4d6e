/*
 * Wraps long double so that templated code can swap this arithmetic for another with the same
 * operators. Objects carry only a value; faults gather outside them, across operations, so a
 * caller clears them first, computes, and reads them last, after any narrowing to double.
 */
#pragma once

#include <cmath>
#include <limits>

#include "projection/extended_bits.h"
#include "rtl/floating_point.h"

// True where long double is the x87 80-bit format: a 64-bit significand and a 15-bit exponent.
inline constexpr bool LongDoubleIsExtended =
    std::numeric_limits<long double>::digits == 64 &&
    std::numeric_limits<long double>::max_exponent == 16384;

// Extended arithmetic on the processor's own 80-bit format; faults come from its status flags.
class HardwareExtended {
 public:
  explicit HardwareExtended(double value) : value_(value) {}
  // The significand is taken as a whole number, so the exponent sheds the bias and 63 more: field
  // 0x3FFE gives 2^-64, which puts 0xA666666666666666 just below 0.65.
  explicit HardwareExtended(ExtendedBits bits)
      : value_(std::ldexp(static_cast<long double>(bits.Significand),
                          (bits.SignExponent & 0x7FFF) - 0x3FFF - 63) *
               ((bits.SignExponent & 0x8000) != 0 ? -1 : 1)) {}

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
  // False when either side is NaN, so callers that must report NaN test IsNaN themselves.
  friend bool operator>=(HardwareExtended a, HardwareExtended b) { return a.value_ >= b.value_; }

  bool IsNaN() const { return std::isnan(value_); }
  double ToDouble() const { return static_cast<double>(value_); }
  long double ToLongDouble() const { return value_; }

  static void ClearFaults() { ClearFloatFaults(); }
  static FloatFaults Faults() { return PendingFloatFaults(); }

 private:
  explicit HardwareExtended(long double value) : value_(value) {}

  long double value_;
};
