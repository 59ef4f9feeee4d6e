#pragma once

#include <cstdint>

#include "rtl/extended_bits.h"
#include "rtl/floating_point.h"

// The x87 80-bit extended format computed in software, for processors that lack it: a 64-bit
// significand with explicit integer bit, a 15-bit exponent with denormals, infinities and NaN,
// every result rounded to nearest with ties to even. Faults are recorded per thread, as the
// processor records them in its status word. An encoding the processor refuses as an operand
// (IsUnsupported: a non-zero exponent with the integer bit clear) is read as it reads one: every
// operation on it, and its rounding to double, is an invalid operation giving the indefinite,
// and so is a comparison with it, which finds it unordered. IsNaN counts it as NaN.
class SoftwareExtended {
 public:
  // Exact: every double is an extended value. A signalling NaN becomes quiet and is an
  // invalid operation, as on the processor.
  explicit SoftwareExtended(double value);
  explicit SoftwareExtended(ExtendedBits bits);

  friend SoftwareExtended operator+(SoftwareExtended a, SoftwareExtended b);
  friend SoftwareExtended operator-(SoftwareExtended a, SoftwareExtended b);
  friend SoftwareExtended operator*(SoftwareExtended a, SoftwareExtended b);
  friend SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b);
  // Quiet: false when either side is NaN, with no fault recorded. The two zeros are equal. A
  // refused encoding compares false too, but as an invalid operation.
  friend bool operator>=(SoftwareExtended a, SoftwareExtended b);
  friend bool operator<(SoftwareExtended a, SoftwareExtended b);

  // A NaN or a refused encoding; records no fault.
  bool IsNaN() const;
  // Rounded to nearest double, denormals included; a finite value beyond the double range
  // becomes an infinity and records an overflow.
  double ToDouble() const;
  ExtendedBits Bits() const { return {sign_exponent_, significand_}; }

  static void ClearFaults();
  static FloatFaults Faults();

 private:
  SoftwareExtended(std::uint16_t sign_exponent, std::uint64_t significand);

  std::uint16_t sign_exponent_;
  std::uint64_t significand_;
};
