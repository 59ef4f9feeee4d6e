#pragma once

#include <algorithm>
#include <cstdint>

#include "rtl/binary_rounding.h"
#include "rtl/bit_cast.h"

namespace projection_detail {

// One of the passes' running values, x → x + c rounded to extended and then stored as a double,
// for a constant 0 < c ≤ 1 (the successes add 0.65, the total 1), and the stretch of passes over
// which it runs as x + j·δ exactly.
//
// Why it does: let x lie in a binade B (one sign, one exponent; u the double's unit in B) with
// x + 2 in B too. The exact sum x + c, its rounding to extended and that stored as a double all
// lie in [x, x + 2], inside B, so both roundings round on B's own grids. x is a multiple of u,
// an even multiple of the extended unit u / 2^11: the extended rounding of x + c is x + r, r
// from c and B alone, ties included. Rounding x + r to a multiple of u gives x plus r rounded,
// the same for every x, except when r lies halfway between two multiples of u: the tie goes to
// the even multiple, so the increment depends on whether x / u is odd. The increment therefore
// depends on B and on x / u's last bit only: once two passes in a row, each starting in B with
// its x + 2 in B, have added the same δ, both last bits add δ, and so does every later pass
// while x + 2 stays in B. (The first pass of a binade may add the other increment.)
class StoredRun {
 public:
  explicit StoredRun(double value) : value_(value) {}

  double Value() const { return value_; }

  // After a pass that stored `next`. A pass that started inside ends in the same binade, so its
  // increment is a whole number of units, and exact as a double.
  void Pass(double next) {
    const Position from = Locate(value_);
    std::int64_t units = Outside;
    if (from.Inside()) {
      const std::int64_t moved = Locate(next).Magnitude - from.Magnitude;
      units = from.Negative ? -moved : moved;
    }
    linear_ = units != Outside && units == units_;
    // The stored value depends on the one before alone: one that a pass leaves as it was stays
    // so, wherever it lies.
    fixed_ = BitCast<std::uint64_t>(next) == BitCast<std::uint64_t>(value_);
    units_ = units;
    step_ = next - value_;
    value_ = next;
  }

  // How many of the next passes, at most `limit`, are known to add the last increment: all that
  // start with x + 2 in the current binade, none until two passes in a row have shown it; all
  // once a pass has left the value as it was.
  int LinearPasses(int limit) const {
    if (fixed_) return limit;
    if (!linear_) return 0;
    const Position p = Locate(value_);
    if (!p.Inside()) return 0;
    if (units_ == 0) return limit;
    return static_cast<int>(std::min<std::int64_t>(limit, (p.Room - p.TwoUnits) / units_ + 1));
  }

  // The value j passes on, for j up to LinearPasses: j·δ is a whole number of units below the
  // binade's width and the sum lies in the binade, so both are exact.
  double After(int j) const { return value_ + j * step_; }

  // Moves j passes on; the last of them started inside, with the same increment.
  void Skip(int j) { value_ = After(j); }

 private:
  // The last increment in units when its pass started outside.
  static constexpr std::int64_t Outside = -1;

  // |x| = Magnitude·u with 2^52 ≤ Magnitude < 2^53. Room: the units x can move away from zero,
  // or toward it when negative, and stay in its binade; TwoUnits: the units that make 2, rounded
  // up. Values below 4 in magnitude, and those that are not finite, are never inside.
  struct Position {
    std::int64_t Room = 0;
    std::int64_t TwoUnits = 1;
    std::int64_t Magnitude = 0;
    bool Negative = false;
    bool Inside() const { return Room >= TwoUnits; }
  };

  static Position Locate(double x) {
    constexpr int FractionBits = DoubleFormat.Digits - 1;
    constexpr std::int64_t Lowest = std::int64_t{1} << FractionBits;
    constexpr int MaxField = 2 * DoubleFormat.Bias + 1;
    const auto bits = BitCast<std::uint64_t>(x);
    const auto field = static_cast<int>(bits >> FractionBits & MaxField);
    if (field < DoubleFormat.Bias + 2 || field == MaxField) return {};
    const auto magnitude = static_cast<std::int64_t>(bits & (Lowest - 1)) | Lowest;
    const int unit_exponent = field - DoubleFormat.Bias - FractionBits;
    const bool negative = (bits >> (FractionBits + 11)) != 0;
    return {negative ? magnitude - Lowest : 2 * Lowest - 1 - magnitude,
            unit_exponent >= 1 ? 1 : std::int64_t{1} << (1 - unit_exponent), magnitude, negative};
  }

  double value_;
  double step_ = 0;
  std::int64_t units_ = Outside;
  bool linear_ = false;
  bool fixed_ = false;
};

}  // namespace projection_detail
