#include "rtl/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <compare>

#include "rtl/big_natural.h"
#include "rtl/binary_rounding.h"

namespace {

// Quotients of 64 significand bits, one rounding bit and one more that keeps the sticky bit
// clear of the rounding position.
constexpr int QuotientBits = 66;
// Room for a decimal quotient of up to 17 digits even when the estimate of its power of ten
// is two too small.
constexpr int DigitsQuotientBits = 64;

// 2^Log2Scale * log10(2), rounded: floor(n * log10(2)) within one for the binary exponents of
// the extended range.
constexpr std::int64_t Log10Of2Scaled = 78913;
constexpr int Log2Scale = 18;

// A fraction numerator / denominator of big naturals, built from a value and a power of ten.
struct Fraction {
  BigNatural Numerator{0};
  BigNatural Denominator{1};

  void ScaleByPowerOfTen(std::int64_t power) {
    if (power >= 0) {
      Numerator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(power));
    } else {
      Denominator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(-power));
    }
  }
  void ScaleByPowerOfTwo(std::int64_t power) {
    if (power >= 0) {
      Numerator.ShiftLeft(static_cast<std::uint64_t>(power));
    } else {
      Denominator.ShiftLeft(static_cast<std::uint64_t>(-power));
    }
  }
};

std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// floor(n / 2^Log2Scale) for either sign.
std::int64_t FloorShift(std::int64_t n) {
  return n >= 0 ? n >> Log2Scale : -((-n + (std::int64_t{1} << Log2Scale) - 1) >> Log2Scale);
}

}  // namespace

std::optional<ExtendedBits> DecimalToExtended(bool negative, std::string_view digits,
                                              std::int64_t exponent) {
  Fraction value{BigNatural::FromDecimal(digits)};
  if (value.Numerator.IsZero()) {
    return ExtendedBits{static_cast<std::uint16_t>(negative ? ExtendedSignBit : 0), 0};
  }
  value.ScaleByPowerOfTen(exponent);
  // With numerator and denominator of p and q bits the value lies within (2^(p-q-1), 2^(p-q+1));
  // scaled by 2^(65-(p-q)) it lies within (2^64, 2^66).
  const std::int64_t scale = 65 - (static_cast<std::int64_t>(value.Numerator.BitWidth()) -
                                   static_cast<std::int64_t>(value.Denominator.BitWidth()));
  value.ScaleByPowerOfTwo(scale);
  const UInt128 quotient = value.Numerator.DivideKeepingRemainder(value.Denominator, QuotientBits);
  // Whatever the remainder holds sits far below the rounding bit: one sticky bit stands for it.
  const UInt128 magnitude = quotient << 1 | UInt128{value.Numerator.IsZero() ? 0u : 1u};
  const Rounded rounded =
      RoundToFormat(negative, static_cast<int>(-scale - 1), magnitude, ExtendedFormat);
  if (rounded.Overflow) return std::nullopt;
  const auto sign = static_cast<std::uint16_t>(negative ? ExtendedSignBit : 0);
  return ExtendedBits{static_cast<std::uint16_t>(sign | rounded.Field), rounded.Significand};
}

DecimalDigits ExtendedToDecimal(ExtendedBits value, int count) {
  const int binary_exponent =
      std::max(value.BiasedExponent(), 1) - ExtendedFormat.Bias - (ExtendedFormat.Digits - 1);
  const int top = binary_exponent + std::bit_width(value.Significand) - 1;
  // The first digit's power of ten, perhaps one too small or too large; corrected below.
  auto exponent = static_cast<int>(FloorShift(top * Log10Of2Scaled));
  const std::uint64_t lowest = PowerOfTen(count - 1);
  const std::uint64_t highest = lowest * 10;
  for (;;) {
    Fraction scaled{BigNatural(value.Significand)};
    scaled.ScaleByPowerOfTwo(binary_exponent);
    scaled.ScaleByPowerOfTen(count - 1 - exponent);
    auto digits = static_cast<std::uint64_t>(
        scaled.Numerator.DivideKeepingRemainder(scaled.Denominator, DigitsQuotientBits));
    if (digits >= highest) {
      ++exponent;
      continue;
    }
    if (digits < lowest) {
      --exponent;
      continue;
    }
    // The remainder against half the denominator decides the rounding.
    scaled.Numerator.ShiftLeft(1);
    const std::strong_ordering half = scaled.Numerator <=> scaled.Denominator;
    if (half > 0 || (half == 0 && digits % 2 != 0)) ++digits;
    if (digits == highest) {
      digits = lowest;
      ++exponent;
    }
    return {std::to_string(digits), exponent};
  }
}
