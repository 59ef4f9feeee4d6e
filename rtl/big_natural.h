#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtl/uint128.h"

// A natural number of any size, for the exact conversions between decimal texts and binary
// values: only the few operations they need.
class BigNatural {
 public:
  explicit BigNatural(std::uint64_t value);
  // The number a run of decimal digits spells: "007" is 7.
  static BigNatural FromDecimal(std::string_view digits);

  void MultiplyByPowerOfTen(std::uint64_t power);
  void ShiftLeft(std::uint64_t places);
  // How many bits the number takes: 0 for zero.
  std::uint64_t BitWidth() const;
  bool IsZero() const { return limbs_.empty(); }

  // Divides by a divisor that goes into this number fewer than 2^bits times (bits up to 127),
  // gives the quotient and keeps the remainder.
  UInt128 DivideKeepingRemainder(const BigNatural& divisor, int bits);

  friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
  friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

 private:
  BigNatural() = default;
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  void ShiftRightOne();
  // Requires other <= *this.
  void Subtract(const BigNatural& other);

  // 32-bit digits, least significant first, with no zero at the top.
  std::vector<std::uint32_t> limbs_;
};
