#pragma once

#include <cstdint>

// An 80-bit extended value spelled out: sign and 15-bit biased exponent, then the 64-bit
// significand with its explicit integer bit.
struct ExtendedBits {
  std::uint16_t SignExponent;
  std::uint64_t Significand;
};
