#include "rtl/binary_rounding.h"

#include <algorithm>

Rounded RoundToFormat(bool sign, int exponent, UInt128 magnitude, BinaryFormat format) {
  if (magnitude == 0) return {sign, 0, 0, false};
  const int top = exponent + BitWidth(magnitude) - 1;
  // Below the smallest normal exponent the last kept bit stays put: the result goes denormal.
  int last = std::max(top, 1 - format.Bias) - (format.Digits - 1);
  // Keep two bits below the last one: the rounding bit, and one standing for all the rest.
  const int shift = last - 2 - exponent;
  const UInt128 kept = shift >= 0 ? ShiftRightSticky(magnitude, shift) : magnitude << -shift;
  UInt128 significand = kept >> 2;
  const auto below = static_cast<unsigned>(kept & 3);
  if (below > 2 || (below == 2 && (significand & 1) != 0)) ++significand;
  if ((significand >> format.Digits) != 0) {  // rounded up to the next power of two
    significand >>= 1;
    ++last;
  }
  const bool normal = (significand >> (format.Digits - 1)) != 0;
  const int field = normal ? last + format.Digits - 1 + format.Bias : 0;
  if (field > 2 * format.Bias) {
    return {sign, 2 * format.Bias + 1, std::uint64_t{1} << (format.Digits - 1), true};
  }
  return {sign, field, static_cast<std::uint64_t>(significand), false};
}
