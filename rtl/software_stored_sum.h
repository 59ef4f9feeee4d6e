#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "rtl/binary_rounding.h"
#include "rtl/bit_cast.h"
#include "rtl/extended_bits.h"
#include "rtl/software_extended.h"
#include "rtl/uint128.h"

// x + y rounded to extended and then stored as a double: (x + SoftwareExtended(y)).ToDouble().
// A loop that adds to a double at every pass spends most of its time here, so where both are
// positive normal numbers and the sum stays within the double range this works on the bits
// alone, with no unpacking into the general form; anything else, faults included, takes the
// general path.
inline double SoftwareStoredSum(SoftwareExtended x, double y) {
  constexpr int FractionBits = DoubleFormat.Digits - 1;
  constexpr int DoubleMaxField = 2 * DoubleFormat.Bias + 1;
  // The extended significand's bits that the double leaves out.
  constexpr int DroppedBits = ExtendedFormat.Digits - DoubleFormat.Digits;
  // Bits kept below the larger operand's significand: room for the rounding bit, the sticky
  // bit and everything between, with a carry above.
  constexpr int Guard = 62;

  const ExtendedBits a = x.Bits();
  const auto y_bits = BitCast<std::uint64_t>(y);
  const auto y_field = static_cast<int>(y_bits >> FractionBits);  // the sign bit included
  const bool normal = !a.IsNegative() && a.BiasedExponent() != 0 &&
                      a.BiasedExponent() != ExtendedMaxField && !a.IsUnsupported() &&
                      y_field != 0 && y_field < DoubleMaxField;
  if (!normal) return (x + SoftwareExtended(y)).ToDouble();

  // Both as 64-bit significands with the integer bit on top, and the exponent of that bit.
  std::uint64_t larger = a.Significand;
  int top = a.BiasedExponent() - ExtendedFormat.Bias;
  std::uint64_t smaller = ExtendedIntegerBit | y_bits << DroppedBits;  // the exponent shifts out
  int shift = top - (y_field - DoubleFormat.Bias);
  if (shift < 0) {
    std::swap(larger, smaller);
    top -= shift;
    shift = -shift;
  }
  const UInt128 sum =
      (UInt128{larger} << Guard) + ShiftRightSticky(UInt128{smaller} << Guard, shift);

  // To extended: 64 bits below the top one, which a carry moves up by one.
  const auto carry = static_cast<int>(static_cast<std::uint64_t>(sum >> (Guard + 64)));
  const int below = Guard + carry;
  auto extended = static_cast<std::uint64_t>(sum >> below);
  const UInt128 rest = sum & ((UInt128{1} << below) - 1);
  const UInt128 half = UInt128{1} << (below - 1);
  top += carry;
  if (rest > half || (rest == half && (extended & 1) != 0)) {
    if (++extended == 0) {  // rounded up to the next power of two
      extended = ExtendedIntegerBit;
      ++top;
    }
  }

  // Then to double.
  constexpr std::uint64_t DroppedMask = (std::uint64_t{1} << DroppedBits) - 1;
  constexpr std::uint64_t DroppedHalf = std::uint64_t{1} << (DroppedBits - 1);
  const std::uint64_t dropped = extended & DroppedMask;
  std::uint64_t significand = extended >> DroppedBits;
  if (dropped > DroppedHalf || (dropped == DroppedHalf && (significand & 1) != 0)) {
    if ((++significand >> DoubleFormat.Digits) != 0) {
      significand >>= 1;
      ++top;
    }
  }
  const int field = top + DoubleFormat.Bias;
  if (field >= DoubleMaxField) return (x + SoftwareExtended(y)).ToDouble();  // overflow
  constexpr std::uint64_t FractionMask = (std::uint64_t{1} << FractionBits) - 1;
  return BitCast<double>(static_cast<std::uint64_t>(field) << FractionBits |
                         (significand & FractionMask));
}

// y + 1 rounded to extended and then stored as a double: a whole number below 2^53 adds one
// exactly in doubles, however the processor evaluates them; anything else takes the general path.
inline double SoftwareStoredIncrement(double y) {
  constexpr double Exact = 0x1p53;
  if (std::fabs(y) < Exact && y == static_cast<double>(static_cast<std::int64_t>(y))) return y + 1;
  return (SoftwareExtended(y) + SoftwareExtended(1.0)).ToDouble();
}
