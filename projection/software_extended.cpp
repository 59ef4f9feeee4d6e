#include "projection/software_extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "projection/hardware_extended.h"
#include "projection/uint128.h"

namespace {

thread_local FloatFaults faults;

constexpr std::uint16_t SignBit = 0x8000;
constexpr int MaxField = 0x7FFF;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

// A binary format results are rounded to: significand digits, integer bit included, and the
// exponent bias. In both formats here the largest finite biased exponent is twice the bias.
struct Format {
  int Digits;
  int Bias;
};
constexpr Format Extended{64, 16383};
constexpr Format Double{53, 1023};

// A finite value: sign * Significand * 2^Exponent.
struct Unpacked {
  bool Sign;
  int Exponent;
  std::uint64_t Significand;
};

// A rounded result: the biased exponent (0 for denormals and zero, the infinity's on overflow)
// and the significand with its integer bit at Digits - 1.
struct Rounded {
  bool Sign;
  int Field;
  std::uint64_t Significand;
};

bool Sign(ExtendedBits x) { return (x.SignExponent & SignBit) != 0; }
int Field(ExtendedBits x) { return x.SignExponent & MaxField; }
bool IsNaN(ExtendedBits x) { return Field(x) == MaxField && (x.Significand << 1) != 0; }
bool IsSignalling(ExtendedBits x) { return IsNaN(x) && (x.Significand & QuietBit) == 0; }
bool IsInfinity(ExtendedBits x) { return Field(x) == MaxField && (x.Significand << 1) == 0; }
bool IsZero(ExtendedBits x) { return Field(x) == 0 && x.Significand == 0; }

Unpacked Unpack(ExtendedBits x) {
  // Denormals share the smallest normal exponent; only their integer bit is clear.
  return {Sign(x), std::max(Field(x), 1) - Extended.Bias - 63, x.Significand};
}

SoftwareExtended Make(bool sign, int field, std::uint64_t significand) {
  return SoftwareExtended(
      ExtendedBits{static_cast<std::uint16_t>((sign ? SignBit : 0) | field), significand});
}

SoftwareExtended Zero(bool sign) { return Make(sign, 0, 0); }
SoftwareExtended Infinity(bool sign) { return Make(sign, MaxField, IntegerBit); }

SoftwareExtended Invalid() {
  faults.InvalidOp = true;
  // The processor's "real indefinite".
  return Make(true, MaxField, IntegerBit | QuietBit);
}

// The first NaN operand, made quiet; a signalling one is an invalid operation.
SoftwareExtended PropagateNaN(ExtendedBits a, ExtendedBits b) {
  if (IsSignalling(a) || IsSignalling(b)) faults.InvalidOp = true;
  const ExtendedBits nan = IsNaN(a) ? a : b;
  return SoftwareExtended(ExtendedBits{nan.SignExponent, nan.Significand | QuietBit});
}

// Shifts right, folding every bit shifted out into bit 0 so that rounding still sees them.
UInt128 ShiftRightSticky(UInt128 value, int shift) {
  if (shift >= 128) return value != 0;
  const UInt128 lost = value & ((UInt128{1} << shift) - 1);
  return (value >> shift) | (lost != 0);
}

int BitWidth(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// Rounds sign * magnitude * 2^exponent to nearest, ties to even, with gradual underflow; an
// overflow gives the infinity and is recorded. Every operation rounds here, once.
Rounded Round(bool sign, int exponent, UInt128 magnitude, Format format) {
  if (magnitude == 0) return {sign, 0, 0};
  const int top = exponent + BitWidth(magnitude) - 1;
  // Below the smallest normal exponent the last kept bit stays put: the result goes denormal.
  int last = std::max(top, 1 - format.Bias) - (format.Digits - 1);
  // Keep two bits below the last one: the rounding bit, and one standing for all the rest.
  const int shift = last - 2 - exponent;
  const UInt128 kept = shift >= 0 ? ShiftRightSticky(magnitude, shift) : magnitude << -shift;
  UInt128 significand = kept >> 2;
  const auto below = static_cast<unsigned>(kept & 3);
  if (below > 2 || (below == 2 && (significand & 1) != 0)) ++significand;
  if ((significand >> format.Digits) != 0) {  // rounded up to the next power of two
    significand >>= 1;
    ++last;
  }
  const bool normal = (significand >> (format.Digits - 1)) != 0;
  const int field = normal ? last + format.Digits - 1 + format.Bias : 0;
  if (field > 2 * format.Bias) {
    faults.Overflow = true;
    return {sign, 2 * format.Bias + 1, std::uint64_t{1} << (format.Digits - 1)};
  }
  return {sign, field, static_cast<std::uint64_t>(significand)};
}

SoftwareExtended RoundToExtended(bool sign, int exponent, UInt128 magnitude) {
  const Rounded r = Round(sign, exponent, magnitude, Extended);
  return Make(r.Sign, r.Field, r.Significand);
}

SoftwareExtended Add(ExtendedBits a, ExtendedBits b, bool negate_b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool sign_b = Sign(b) != negate_b;
  if (IsInfinity(a) || IsInfinity(b)) {
    if (IsInfinity(a) && IsInfinity(b) && Sign(a) != sign_b) return Invalid();
    return IsInfinity(a) ? SoftwareExtended(a) : Infinity(sign_b);
  }
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  y.Sign = sign_b;
  if (x.Exponent < y.Exponent) std::swap(x, y);
  // A bit of room above for the carry and 62 below, so the smaller operand's sticky bit stays
  // far under the rounding position even when the difference loses its top bit.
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

SoftwareExtended FromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool sign = (bits >> 63) != 0;
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    if (fraction != 0 && (fraction >> 51) == 0) faults.InvalidOp = true;
    // A NaN keeps its payload, made quiet.
    return Make(sign, MaxField, IntegerBit | (fraction != 0 ? QuietBit | fraction << 11 : 0));
  }
  if (field != 0)
    return Make(sign, field - Double.Bias + Extended.Bias, IntegerBit | fraction << 11);
  // A double denormal is normal here, once shifted up.
  return RoundToExtended(sign, 1 - Double.Bias - 52, fraction);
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
  if (IsNaN(x) || IsNaN(y)) return PropagateNaN(x, y);
  const bool sign = Sign(x) != Sign(y);
  if (IsInfinity(x) || IsInfinity(y)) {
    return IsZero(x) || IsZero(y) ? Invalid() : Infinity(sign);
  }
  const Unpacked u = Unpack(x);
  const Unpacked v = Unpack(y);
  return RoundToExtended(sign, u.Exponent + v.Exponent, UInt128{u.Significand} * v.Significand);
}

SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b) {
  const ExtendedBits x = a.Bits();
  const ExtendedBits y = b.Bits();
  if (IsNaN(x) || IsNaN(y)) return PropagateNaN(x, y);
  const bool sign = Sign(x) != Sign(y);
  if (IsInfinity(x)) return IsInfinity(y) ? Invalid() : Infinity(sign);
  if (IsZero(y)) {
    if (IsZero(x)) return Invalid();
    faults.ZeroDivide = true;
    return Infinity(sign);
  }
  if (IsZero(x) || IsInfinity(y)) return Zero(sign);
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

bool operator>=(SoftwareExtended a, SoftwareExtended b) {
  const ExtendedBits x = a.Bits();
  const ExtendedBits y = b.Bits();
  if (IsNaN(x) || IsNaN(y)) return false;
  if (IsZero(x) && IsZero(y)) return true;
  if (Sign(x) != Sign(y)) return Sign(y);
  // Magnitudes order as (exponent, significand), denormals counted at the smallest exponent.
  const auto magnitude = [](ExtendedBits z) {
    return UInt128(std::max(Field(z), 1)) << 64 | z.Significand;
  };
  return Sign(x) ? magnitude(x) <= magnitude(y) : magnitude(x) >= magnitude(y);
}

bool SoftwareExtended::IsNaN() const { return ::IsNaN(Bits()); }

double SoftwareExtended::ToDouble() const {
  const ExtendedBits x = Bits();
  const std::uint64_t sign = Sign(x) ? std::uint64_t{1} << 63 : 0;
  if (::IsNaN(x)) {
    if (IsSignalling(x)) faults.InvalidOp = true;
    // The payload's top bits, made quiet.
    return std::bit_cast<double>(sign | std::uint64_t{0xFFF} << 51 | (x.Significand << 2) >> 13);
  }
  if (IsInfinity(x)) return std::bit_cast<double>(sign | std::uint64_t{0x7FF} << 52);
  const Unpacked u = Unpack(x);
  const Rounded r = Round(u.Sign, u.Exponent, u.Significand, Double);
  const std::uint64_t fraction = r.Significand & ((std::uint64_t{1} << 52) - 1);
  return std::bit_cast<double>(sign | static_cast<std::uint64_t>(r.Field) << 52 | fraction);
}

long double SoftwareExtended::ToLongDouble() const {
  if constexpr (LongDoubleIsExtended && std::endian::native == std::endian::little) {
    // The same format, as x86 lays it out: the significand's eight bytes, then sign and
    // exponent, then padding.
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &significand_, sizeof significand_);
    std::memcpy(bytes + sizeof significand_, &sign_exponent_, sizeof sign_exponent_);
    long double value;
    std::memcpy(&value, bytes, std::min(sizeof value, sizeof bytes));
    return value;
  } else if constexpr (std::numeric_limits<long double>::digits < Extended.Digits) {
    // Where long double is just a double, it rounds as ToDouble does, overflow included.
    return ToDouble();
  } else {
    // A wider long double holds the value: the significand's two halves add exactly.
    if (IsNaN()) return std::numeric_limits<long double>::quiet_NaN();
    const Unpacked u = Unpack(Bits());
    const long double magnitude =
        IsInfinity(Bits())
            ? std::numeric_limits<long double>::infinity()
            : std::ldexp(static_cast<long double>(u.Significand >> 32), u.Exponent + 32) +
                  std::ldexp(static_cast<long double>(u.Significand & 0xFFFFFFFF), u.Exponent);
    return u.Sign ? -magnitude : magnitude;
  }
}

ExtendedBits SoftwareExtended::Bits() const { return {sign_exponent_, significand_}; }

void SoftwareExtended::ClearFaults() { faults = {}; }

FloatFaults SoftwareExtended::Faults() { return faults; }
