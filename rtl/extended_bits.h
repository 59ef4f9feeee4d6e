#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

inline constexpr std::uint16_t ExtendedSignBit = 0x8000;
// The biased exponent of infinities and NaNs.
inline constexpr int ExtendedMaxField = 0x7FFF;
inline constexpr std::uint64_t ExtendedIntegerBit = std::uint64_t{1} << 63;
// Set in quiet NaNs, clear in signalling ones.
inline constexpr std::uint64_t ExtendedQuietBit = std::uint64_t{1} << 62;

// An 80-bit extended value spelled out: sign and 15-bit biased exponent, then the 64-bit
// significand with its explicit integer bit.
struct ExtendedBits {
  std::uint16_t SignExponent;
  std::uint64_t Significand;

  constexpr bool IsNegative() const { return (SignExponent & ExtendedSignBit) != 0; }
  constexpr int BiasedExponent() const { return SignExponent & ExtendedMaxField; }
  constexpr bool IsNaN() const {
    return BiasedExponent() == ExtendedMaxField && (Significand << 1) != 0;
  }
  constexpr bool IsInfinity() const {
    return BiasedExponent() == ExtendedMaxField && (Significand << 1) == 0;
  }
  // An encoding the processor refuses as an operand: a non-zero exponent with the integer bit
  // clear (an unnormal, a pseudo-infinity or a pseudo-NaN). No arithmetic makes one; the
  // processor answers every operation on one, comparisons included, with an invalid operation.
  // With a zero exponent the integer bit may be set (a pseudo-denormal): that is read as a number.
  constexpr bool IsUnsupported() const {
    return BiasedExponent() != 0 && (Significand & ExtendedIntegerBit) == 0;
  }
  // What compares unordered with everything: a NaN or a refused encoding.
  constexpr bool IsUnordered() const { return IsNaN() || IsUnsupported(); }
};

// True where long double is the x87 80-bit format (x86 with GCC, Clang or MinGW): a 64-bit
// significand and a 15-bit exponent.
inline constexpr bool LongDoubleIsExtended =
    std::numeric_limits<long double>::digits == 64 &&
    std::numeric_limits<long double>::max_exponent == 16384;

// The x87 layout in memory, for where LongDoubleIsExtended: the significand's eight bytes, then
// sign and exponent, both little-endian, then padding.
inline constexpr std::size_t SignExponentOffset = sizeof(std::uint64_t);

inline ExtendedBits BitsOfLongDouble(long double value) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, &value, std::min(sizeof value, sizeof bytes));
  ExtendedBits bits;
  std::memcpy(&bits.Significand, bytes, sizeof bits.Significand);
  std::memcpy(&bits.SignExponent, bytes + SignExponentOffset, sizeof bits.SignExponent);
  return bits;
}

inline long double LongDoubleFromBits(ExtendedBits bits) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, &bits.Significand, sizeof bits.Significand);
  std::memcpy(bytes + SignExponentOffset, &bits.SignExponent, sizeof bits.SignExponent);
  long double value;
  std::memcpy(&value, bytes, std::min(sizeof value, sizeof bytes));
  return value;
}
