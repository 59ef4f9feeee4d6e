#include "rtl/quotient_comparison.h"

#include <bit>
#include <cmath>
#include <limits>

#include "rtl/binary_rounding.h"
#include "rtl/bit_cast.h"
#include "rtl/uint128.h"

namespace {

constexpr int FractionBits = DoubleFormat.Digits - 1;
constexpr int SmallestExponent = 1 - DoubleFormat.Bias - FractionBits;
// The quotient in doubles decides only where it lies this far from the target, relatively: four
// times its own error. Targets closer to zero than SmallestFiltered are all decided exactly.
constexpr double Margin = 0x1p-49;
constexpr double SmallestFiltered = 0x1p-960;
// a × scale is exact in extended when the scale's odd part has at most this many bits.
constexpr int ScaleBits = ExtendedFormat.Digits - DoubleFormat.Digits;

// A finite double: sign × Magnitude × 2^Exponent.
struct Unpacked {
  bool Negative;
  std::uint64_t Magnitude;
  int Exponent;
};

Unpacked Unpack(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const auto field = static_cast<int>((bits >> FractionBits) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << FractionBits) - 1);
  if (field == 0) return {std::signbit(value), fraction, SmallestExponent};
  return {std::signbit(value), fraction | std::uint64_t{1} << FractionBits,
          field + SmallestExponent - 1};
}

// A nonzero finite double with its trailing zero bits moved into the exponent.
Unpacked UnpackOdd(double value) {
  Unpacked u = Unpack(value);
  const int zeros = std::countr_zero(u.Magnitude);
  return {u.Negative, u.Magnitude >> zeros, u.Exponent + zeros};
}

// a × 2^ea against b × 2^eb, both nonzero.
int CompareMagnitudes(UInt128 a, int ea, UInt128 b, int eb) {
  const int top_a = ea + BitWidth(a);
  const int top_b = eb + BitWidth(b);
  if (top_a != top_b) return top_a < top_b ? -1 : 1;
  // The same top bit: the shift leaves the shifted one no wider than the other.
  if (ea > eb)
    a <<= ea - eb;
  else
    b <<= eb - ea;
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

SoftwareQuotientComparison::SoftwareQuotientComparison(double scale, double target)
    : scale_(scale), target_(target) {
  const bool filtered =
      std::isfinite(target) && (target == 0 || std::fabs(target) >= SmallestFiltered);
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  above_ = filtered ? target + std::fabs(target) * Margin : Infinity;
  below_ = filtered ? target - std::fabs(target) * Margin : -Infinity;

  if (!std::isfinite(scale) || scale == 0 || std::isnan(target)) return;
  const Unpacked s = UnpackOdd(scale);
  if (std::bit_width(s.Magnitude) > ScaleBits) return;
  exact_ = true;
  scale_negative_ = s.Negative;
  scale_odd_ = s.Magnitude;
  scale_exponent_ = s.Exponent;
  if (target == 0 || std::isinf(target)) return;
  // Half an extended unit of the target below it, or above a negative one's magnitude; below a
  // power of two the unit is half as large. The target, a double, is even in extended: a
  // quotient exactly halfway rounds to it.
  const Unpacked t = UnpackOdd(target);
  bound_negative_ = t.Negative;
  bound_odd_ = t.Magnitude;
  bound_shift_ =
      ExtendedFormat.Digits + 1 - std::bit_width(t.Magnitude) + (!t.Negative && t.Magnitude == 1);
  bound_step_ = t.Negative ? 1 : -1;
  bound_exponent_ = t.Exponent - bound_shift_;
}

bool SoftwareQuotientComparison::Exact(double a, double c) const {
  if (!exact_ || !std::isfinite(a) || !std::isfinite(c) || c == 0) return General(a, c);
  const Unpacked x = Unpack(a);
  // ±0 / c is ±0; any other quotient is finite, below an infinite target, above its negative.
  if (x.Magnitude == 0) return 0 >= target_;
  if (std::isinf(target_)) return target_ < 0;
  const Unpacked y = Unpack(c);
  // The quotient of a × scale by c is at least the bound when a × scale is at least bound × c,
  // or at most for a negative c.
  const bool product_negative = x.Negative != scale_negative_;
  if (target_ == 0) return product_negative == y.Negative;
  const UInt128 product = x.Magnitude * scale_odd_;
  const int product_exponent = x.Exponent + scale_exponent_;
  const UInt128 bound_times_c = ((UInt128{bound_odd_} * y.Magnitude) << bound_shift_);
  const UInt128 times_c =
      bound_step_ > 0 ? bound_times_c + y.Magnitude : bound_times_c - y.Magnitude;
  const bool times_c_negative = bound_negative_ != y.Negative;
  int order = 0;
  if (product_negative != times_c_negative) {
    order = product_negative ? -1 : 1;
  } else {
    order = CompareMagnitudes(product, product_exponent, times_c, bound_exponent_ + y.Exponent);
    if (product_negative) order = -order;
  }
  return y.Negative ? order <= 0 : order >= 0;
}

bool SoftwareQuotientComparison::General(double a, double c) const {
  return SoftwareExtended(a) * SoftwareExtended(scale_) / SoftwareExtended(c) >=
         SoftwareExtended(target_);
}
