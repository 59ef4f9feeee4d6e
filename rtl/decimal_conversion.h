#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/extended_bits.h"

// Exact conversions between decimal numbers and the 80-bit extended format, in integer
// arithmetic alone: the same results on every processor, and no floating-point flags touched.

// The extended value nearest to +-digits * 10^exponent, ties to even, with gradual underflow;
// none when it lies beyond the largest finite value. The digits are decimal, at least one.
std::optional<ExtendedBits> DecimalToExtended(bool negative, std::string_view digits,
                                              std::int64_t exponent);

// A finite nonzero value's magnitude rounded to `count` (1 to 17) significant decimal digits, ties
// to even: d.ddd * 10^Exponent, with exactly `count` digits (trailing zeros kept).
struct DecimalDigits {
  std::string Digits;
  int Exponent;
};
DecimalDigits ExtendedToDecimal(ExtendedBits value, int count);
