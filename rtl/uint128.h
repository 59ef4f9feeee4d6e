#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

// Unsigned 128-bit arithmetic from two 64-bit halves, for compilers without `unsigned __int128`
// (GCC on 32-bit targets) and for WebAssembly (see UInt128 below). It offers what the software
// extended format uses, with the built-in type's results: everything wraps modulo 2^128, shifts
// take 0 to 127 places, and the divisor is a nonzero 64-bit value.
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
  // The low 32 bits: one digit of the multiplication and division below.
  static constexpr std::uint64_t DigitMask = 0xFFFFFFFF;

  // The full product of two 64-bit values, from the four products of their 32-bit halves.
  static constexpr PortableUInt128 Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t low_low = (a & DigitMask) * (b & DigitMask);
    const std::uint64_t high_low = (a >> 32) * (b & DigitMask);
    const std::uint64_t low_high = (a & DigitMask) * (b >> 32);
    const std::uint64_t high_high = (a >> 32) * (b >> 32);
    // The middle column's sum with the carry from the lowest; it fits in 64 bits.
    const std::uint64_t middle = (low_low >> 32) + (high_low & DigitMask) + (low_high & DigitMask);
    return {high_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
            middle << 32 | (low_low & DigitMask)};
  }

  // The high half divides directly. What is left, below the divisor times 2^64, divides as four
  // 32-bit digits by two (Knuth's algorithm D): with the divisor shifted until its top bit is
  // set, a quotient digit guessed from the top digits is at most two too large.
  static constexpr PortableUInt128 Divide(PortableUInt128 a, std::uint64_t divisor,
                                          std::uint64_t& remainder) {
    const int shift = std::countl_zero(divisor);
    const std::uint64_t normalized = divisor << shift;
    // Nothing is lost from the top: what is left of the high half is below the divisor.
    const std::uint64_t high = a.high_ % divisor;
    const std::uint64_t top = shift == 0 ? high : high << shift | a.low_ >> (64 - shift);
    const std::uint64_t bottom = a.low_ << shift;
    std::uint64_t rest = 0;
    const std::uint64_t upper = QuotientDigit(top, bottom >> 32, normalized, rest);
    const std::uint64_t lower = QuotientDigit(rest, bottom & DigitMask, normalized, rest);
    remainder = rest >> shift;
    return {a.high_ / divisor, upper << 32 | lower};
  }

  // The digit (top * 2^32 + next) / divisor for a divisor with its top bit set and top below
  // it, and the remainder, below the divisor.
  static constexpr std::uint64_t QuotientDigit(std::uint64_t top, std::uint64_t next,
                                               std::uint64_t divisor, std::uint64_t& rest) {
    const std::uint64_t divisor_high = divisor >> 32;
    std::uint64_t digit = top / divisor_high;
    std::uint64_t digit_rest = top - digit * divisor_high;
    // Too large while above a digit or above what the next digits allow; once digit_rest
    // reaches 2^32 the guess is right.
    while (digit > DigitMask || digit * (divisor & DigitMask) > (digit_rest << 32 | next)) {
      --digit;
      digit_rest += divisor_high;
      if (digit_rest > DigitMask) break;
    }
    // Exact modulo 2^64, since the true remainder is below the divisor.
    rest = (top << 32 | next) - digit * divisor;
    return digit;
  }

  std::uint64_t high_;
  std::uint64_t low_;
};

// The compiler's own type where it has one, except in WebAssembly: it has no 128-bit
// instructions, and its compilers multiply, divide and shift by a variable amount through
// library calls, slower than the halves above (the projection's worst case took 1.4 times as
// long with them).
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
__extension__ using UInt128 = unsigned __int128;
#else
using UInt128 = PortableUInt128;
#endif
