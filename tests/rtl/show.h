#pragma once

#include <cstdio>
#include <string>

#include "rtl/extended_bits.h"
#include "rtl/floating_point.h"

// How the tests print what they compare, so that a failure names the exact bits and faults.

// The sign and exponent, then the significand, in hexadecimal: "3FFF:8000000000000000".
inline std::string Show(ExtendedBits x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", x.SignExponent,
                static_cast<unsigned long long>(x.Significand));
  return text;
}

// The faults raised, in a fixed order: "I--" for an invalid operation alone.
inline std::string Show(FloatFaults f) {
  return std::string(f.InvalidOp ? "I" : "-") + (f.ZeroDivide ? "Z" : "-") +
         (f.Overflow ? "O" : "-");
}
