#include "rtl/software_extended.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <optional>
#include <utility>

#include "rtl/binary_rounding.h"
#include "rtl/bit_cast.h"
#include "rtl/uint128.h"

namespace {

thread_local FloatFaults faults;

// A finite value: sign * Significand * 2^Exponent.
struct Unpacked {
  bool Sign;
  int Exponent;
  std::uint64_t Significand;
};

bool IsSignalling(ExtendedBits x) { return x.IsNaN() && (x.Significand & ExtendedQuietBit) == 0; }
bool IsZero(ExtendedBits x) { return x.BiasedExponent() == 0 && x.Significand == 0; }

Unpacked Unpack(ExtendedBits x) {
  // Denormals share the smallest normal exponent; only their integer bit is clear.
  return {x.IsNegative(), std::max(x.BiasedExponent(), 1) - ExtendedFormat.Bias - 63,
          x.Significand};
}

SoftwareExtended Make(bool sign, int field, std::uint64_t significand) {
  return SoftwareExtended(
      ExtendedBits{static_cast<std::uint16_t>((sign ? ExtendedSignBit : 0) | field), significand});
}

SoftwareExtended Zero(bool sign) { return Make(sign, 0, 0); }
SoftwareExtended Infinity(bool sign) { return Make(sign, ExtendedMaxField, ExtendedIntegerBit); }

SoftwareExtended Invalid() {
  faults.InvalidOp = true;
  // The processor's "real indefinite".
  return Make(true, ExtendedMaxField, ExtendedIntegerBit | ExtendedQuietBit);
}

// The result of an operation with an operand that is no number, if there is one: an encoding
// the processor refuses gives the real indefinite, even beside a NaN; otherwise the first NaN
// operand, made quiet, where a signalling one is an invalid operation.
std::optional<SoftwareExtended> NotANumber(ExtendedBits a, ExtendedBits b) {
  if (a.IsUnsupported() || b.IsUnsupported()) return Invalid();
  if (!a.IsNaN() && !b.IsNaN()) return std::nullopt;
  if (IsSignalling(a) || IsSignalling(b)) faults.InvalidOp = true;
  const ExtendedBits nan = a.IsNaN() ? a : b;
  return SoftwareExtended(ExtendedBits{nan.SignExponent, nan.Significand | ExtendedQuietBit});
}

SoftwareExtended RoundToExtended(bool sign, int exponent, UInt128 magnitude) {
  const Rounded r = RoundToFormat(sign, exponent, magnitude, ExtendedFormat);
  if (r.Overflow) faults.Overflow = true;
  return Make(r.Sign, r.Field, r.Significand);
}

SoftwareExtended Add(ExtendedBits a, ExtendedBits b, bool negate_b) {
  if (const auto nan = NotANumber(a, b)) return *nan;
  const bool sign_b = b.IsNegative() != negate_b;
  if (a.IsInfinity() || b.IsInfinity()) {
    if (a.IsInfinity() && b.IsInfinity() && a.IsNegative() != sign_b) return Invalid();
    return a.IsInfinity() ? SoftwareExtended(a) : Infinity(sign_b);
  }
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  y.Sign = sign_b;
  if (x.Exponent < y.Exponent) std::swap(x, y);
  // Three bits below the significands would do: when the exponents differ by two or more the
  // difference loses at most its top bit, and rounding then needs the bit that takes its place,
  // the rounding bit and the sticky bit; when they differ by less, the smaller operand's shift
  // loses nothing and the difference is exact, however many top bits it loses. 62 is simply as
  // many as 128 bits hold with the room for a sum's carry above.
  constexpr int Guard = 62;
  const UInt128 larger = UInt128{x.Significand} << Guard;
  const UInt128 smaller =
      ShiftRightSticky(UInt128{y.Significand} << Guard, x.Exponent - y.Exponent);
  const int exponent = x.Exponent - Guard;
  // Like signs keep their sign, even on a zero sum: -0 + -0 is -0.
  if (x.Sign == y.Sign) return RoundToExtended(x.Sign, exponent, larger + smaller);
  // Unlike signs that cancel exactly give +0 when rounding to nearest.
  if (larger == smaller) return Zero(false);
  return larger > smaller ? RoundToExtended(x.Sign, exponent, larger - smaller)
                          : RoundToExtended(y.Sign, exponent, smaller - larger);
}

// Unordered when either side is NaN or refused, the refused one an invalid operation; the two
// zeros are equal.
std::partial_ordering Compare(ExtendedBits x, ExtendedBits y) {
  if (x.IsUnsupported() || y.IsUnsupported()) faults.InvalidOp = true;
  if (x.IsUnordered() || y.IsUnordered()) return std::partial_ordering::unordered;
  if (IsZero(x) && IsZero(y)) return std::partial_ordering::equivalent;
  if (x.IsNegative() != y.IsNegative()) {
    return x.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Magnitudes order as (exponent, significand), denormals counted at the smallest exponent.
  const auto magnitude = [](ExtendedBits z) {
    return UInt128(std::max(z.BiasedExponent(), 1)) << 64 | z.Significand;
  };
  return x.IsNegative() ? magnitude(y) <=> magnitude(x) : magnitude(x) <=> magnitude(y);
}

SoftwareExtended FromDouble(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const bool sign = (bits >> 63) != 0;
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    if (fraction != 0 && (fraction >> 51) == 0) faults.InvalidOp = true;
    // A NaN keeps its payload, made quiet.
    return Make(sign, ExtendedMaxField,
                ExtendedIntegerBit | (fraction != 0 ? ExtendedQuietBit | fraction << 11 : 0));
  }
  if (field != 0)
    return Make(sign, field - DoubleFormat.Bias + ExtendedFormat.Bias,
                ExtendedIntegerBit | fraction << 11);
  // A double denormal is normal here, once shifted up.
  return RoundToExtended(sign, 1 - DoubleFormat.Bias - 52, fraction);
}

}  // namespace

SoftwareExtended::SoftwareExtended(std::uint16_t sign_exponent, std::uint64_t significand)
    : sign_exponent_(sign_exponent), significand_(significand) {}

SoftwareExtended::SoftwareExtended(ExtendedBits bits)
    : SoftwareExtended(bits.SignExponent, bits.Significand) {}

SoftwareExtended::SoftwareExtended(double value) : SoftwareExtended(FromDouble(value)) {}

SoftwareExtended operator+(SoftwareExtended a, SoftwareExtended b) {
  return Add(a.Bits(), b.Bits(), false);
}

SoftwareExtended operator-(SoftwareExtended a, SoftwareExtended b) {
  return Add(a.Bits(), b.Bits(), true);
}

SoftwareExtended operator*(SoftwareExtended a, SoftwareExtended b) {
  const ExtendedBits x = a.Bits();
  const ExtendedBits y = b.Bits();
  if (const auto nan = NotANumber(x, y)) return *nan;
  const bool sign = x.IsNegative() != y.IsNegative();
  if (x.IsInfinity() || y.IsInfinity()) {
    return IsZero(x) || IsZero(y) ? Invalid() : Infinity(sign);
  }
  const Unpacked u = Unpack(x);
  const Unpacked v = Unpack(y);
  return RoundToExtended(sign, u.Exponent + v.Exponent, UInt128{u.Significand} * v.Significand);
}

SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b) {
  const ExtendedBits x = a.Bits();
  const ExtendedBits y = b.Bits();
  if (const auto nan = NotANumber(x, y)) return *nan;
  const bool sign = x.IsNegative() != y.IsNegative();
  if (x.IsInfinity()) return y.IsInfinity() ? Invalid() : Infinity(sign);
  if (IsZero(y)) {
    if (IsZero(x)) return Invalid();
    faults.ZeroDivide = true;
    return Infinity(sign);
  }
  if (IsZero(x) || y.IsInfinity()) return Zero(sign);
  Unpacked u = Unpack(x);
  Unpacked v = Unpack(y);
  // With both top bits set, the 128/64 division below gives 64 or 65 quotient bits.
  for (Unpacked* w : {&u, &v}) {
    const int shift = std::countl_zero(w->Significand);
    w->Significand <<= shift;
    w->Exponent -= shift;
  }
  const UInt128 dividend = UInt128{u.Significand} << 64;
  UInt128 quotient = dividend / v.Significand;
  UInt128 remainder = dividend % v.Significand;
  // Two more quotient bits from the remainder, then a sticky bit for whatever is left over.
  remainder <<= 2;
  quotient = quotient << 2 | remainder / v.Significand;
  remainder %= v.Significand;
  return RoundToExtended(sign, u.Exponent - v.Exponent - 64 - 3, quotient << 1 | (remainder != 0));
}

bool operator>=(SoftwareExtended a, SoftwareExtended b) { return Compare(a.Bits(), b.Bits()) >= 0; }

bool operator<(SoftwareExtended a, SoftwareExtended b) { return Compare(a.Bits(), b.Bits()) < 0; }

bool SoftwareExtended::IsNaN() const { return Bits().IsUnordered(); }

double SoftwareExtended::ToDouble() const {
  const ExtendedBits x = Bits();
  if (x.IsUnsupported()) {
    faults.InvalidOp = true;
    // The double's indefinite: a negative quiet NaN.
    return BitCast<double>(std::uint64_t{0xFFF8} << 48);
  }
  const std::uint64_t sign = x.IsNegative() ? std::uint64_t{1} << 63 : 0;
  if (x.IsNaN()) {
    if (IsSignalling(x)) faults.InvalidOp = true;
    // The payload's top bits, made quiet.
    return BitCast<double>(sign | std::uint64_t{0xFFF} << 51 | (x.Significand << 2) >> 13);
  }
  if (x.IsInfinity()) return BitCast<double>(sign | std::uint64_t{0x7FF} << 52);
  const Unpacked u = Unpack(x);
  const Rounded r = RoundToFormat(u.Sign, u.Exponent, u.Significand, DoubleFormat);
  if (r.Overflow) faults.Overflow = true;
  const std::uint64_t fraction = r.Significand & ((std::uint64_t{1} << 52) - 1);
  return BitCast<double>(sign | static_cast<std::uint64_t>(r.Field) << 52 | fraction);
}

void SoftwareExtended::ClearFaults() { faults = {}; }

FloatFaults SoftwareExtended::Faults() { return faults; }
