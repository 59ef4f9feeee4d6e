#pragma once

#include <bit>
#include <cstdint>

#include "rtl/uint128.h"

// A binary format results are rounded to: significand digits, integer bit included, and the
// exponent bias. In both formats here the largest finite biased exponent is twice the bias.
struct BinaryFormat {
  int Digits;
  int Bias;
};
inline constexpr BinaryFormat ExtendedFormat{64, 16383};
inline constexpr BinaryFormat DoubleFormat{53, 1023};

// A rounded result: the biased exponent (0 for denormals and zero, the infinity's on overflow)
// and the significand with its integer bit at Digits - 1.
struct Rounded {
  bool Sign;
  int Field;
  std::uint64_t Significand;
  bool Overflow;
};

// The number of bits up to the highest one set.
inline int BitWidth(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// Shifts right, folding every bit shifted out into bit 0 so that rounding still sees them.
inline UInt128 ShiftRightSticky(UInt128 value, int shift) {
  if (shift >= 128) return value != 0;
  const UInt128 lost = value & ((UInt128{1} << shift) - 1);
  return (value >> shift) | (lost != 0);
}

// Rounds sign * magnitude * 2^exponent to nearest, ties to even, with gradual underflow; beyond
// the largest finite value it gives the infinity and says so. The magnitude must carry every
// bit of the exact value, or a nonzero bit below the rounding position standing for the rest.
Rounded RoundToFormat(bool sign, int exponent, UInt128 magnitude, BinaryFormat format);
