#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

// Unsigned 128-bit arithmetic from two 64-bit halves, for compilers without `unsigned __int128`
// (GCC on 32-bit targets). It offers what the software extended format uses, with the built-in
// type's results: everything wraps modulo 2^128, shifts take 0 to 127 places, and the divisor is
// a nonzero 64-bit value.
class PortableUInt128 {
 public:
  constexpr PortableUInt128(std::uint64_t low) : high_(0), low_(low) {}
  constexpr PortableUInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  // The low bits, as a cast of the built-in type keeps them.
  template <std::unsigned_integral Narrower>
  constexpr explicit operator Narrower() const {
    return static_cast<Narrower>(low_);
  }

  friend constexpr bool operator==(const PortableUInt128&, const PortableUInt128&) = default;
  // The high half first: the order of the numbers.
  friend constexpr std::strong_ordering operator<=>(const PortableUInt128&,
                                                    const PortableUInt128&) = default;

  friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_), low};
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_};
  }
  // The low 128 bits of the product.
  friend constexpr PortableUInt128 operator*(PortableUInt128 a, PortableUInt128 b) {
    const PortableUInt128 low = Multiply(a.low_, b.low_);
    return {low.high_ + a.high_ * b.low_ + a.low_ * b.high_, low.low_};
  }
  friend constexpr PortableUInt128 operator/(PortableUInt128 a, std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    return Divide(a, divisor, remainder);
  }
  friend constexpr PortableUInt128 operator%(PortableUInt128 a, std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    Divide(a, divisor, remainder);
    return remainder;
  }

  friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ & b.high_, a.low_ & b.low_};
  }
  friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {a.low_ << (shift - 64), 0};
    return {a.high_ << shift | a.low_ >> (64 - shift), a.low_ << shift};
  }
  friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {0, a.high_ >> (shift - 64)};
    return {a.high_ >> shift, a.low_ >> shift | a.high_ << (64 - shift)};
  }

  constexpr PortableUInt128& operator++() { return *this = *this + 1; }
  constexpr PortableUInt128& operator<<=(int shift) { return *this = *this << shift; }
  constexpr PortableUInt128& operator>>=(int shift) { return *this = *this >> shift; }
  constexpr PortableUInt128& operator%=(std::uint64_t divisor) { return *this = *this % divisor; }

 private:
  // The full product of two 64-bit values, from the four products of their 32-bit halves.
  static constexpr PortableUInt128 Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Half = 0xFFFFFFFF;
    const std::uint64_t low_low = (a & Half) * (b & Half);
    const std::uint64_t high_low = (a >> 32) * (b & Half);
    const std::uint64_t low_high = (a & Half) * (b >> 32);
    const std::uint64_t high_high = (a >> 32) * (b >> 32);
    // The middle column's sum with the carry from the lowest; it fits in 64 bits.
    const std::uint64_t middle = (low_low >> 32) + (high_low & Half) + (low_high & Half);
    return {high_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
            middle << 32 | (low_low & Half)};
  }

  // The high half divides directly; the low half's quotient bits come one at a time, as in long
  // division, the running remainder staying below the divisor.
  static constexpr PortableUInt128 Divide(PortableUInt128 a, std::uint64_t divisor,
                                          std::uint64_t& remainder) {
    remainder = a.high_ % divisor;
    std::uint64_t low = a.low_;
    std::uint64_t quotient = 0;
    for (int bit = 0; bit < 64; ++bit) {
      // The remainder's top bit goes out of the shift: the doubled remainder then exceeds the
      // divisor anyway.
      const bool carry = (remainder >> 63) != 0;
      remainder = remainder << 1 | low >> 63;
      low <<= 1;
      quotient <<= 1;
      if (carry || remainder >= divisor) {
        remainder -= divisor;
        quotient |= 1;
      }
    }
    return {a.high_ / divisor, quotient};
  }

  std::uint64_t high_;
  std::uint64_t low_;
};

// The compiler's own type where it has one.
#if defined(__SIZEOF_INT128__)
__extension__ using UInt128 = unsigned __int128;
#else
using UInt128 = PortableUInt128;
#endif
