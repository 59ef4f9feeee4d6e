#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rtl/binary_rounding.h"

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

  // After a pass that stored `next`. The difference is exact when the pass started in a binade
  // with x + 2 in it; otherwise it is not used.
  void Pass(double next) {
    const bool inside = Locate(value_).Inside();
    const double step = next - value_;
    linear_ = inside && previous_inside_ && step == step_;
    previous_inside_ = inside;
    step_ = step;
    value_ = next;
  }

  // How many of the next passes, at most `limit`, are known to add the last increment: all that
  // start with x + 2 in the current binade. None until two passes in a row have shown it.
  int LinearPasses(int limit) const {
    if (!linear_) return 0;
    const Position p = Locate(value_);
    if (!p.Inside()) return 0;
    // A multiple of the unit, as both ends lie in the binade; a power of two scales it exactly.
    const auto units = static_cast<std::int64_t>(std::ldexp(step_, -p.UnitExponent));
    if (units == 0) return limit;
    return static_cast<int>(std::min<std::int64_t>(limit, (p.Room - p.TwoUnits) / units + 1));
  }

  // The value j passes on, for j up to LinearPasses: j·δ is a whole number of units below the
  // binade's width and the sum lies in the binade, so both are exact.
  double After(int j) const { return value_ + j * step_; }

  // Moves j passes on; the last of them started inside, with the same increment.
  void Skip(int j) { value_ = After(j); }

 private:
  // x = ±M·2^UnitExponent with 2^52 ≤ M < 2^53. Room: the units x can move away from zero, or
  // toward it when negative, and stay in its binade; TwoUnits: the units that make 2, rounded up.
  // Values below 4 in magnitude are never inside.
  struct Position {
    std::int64_t Room = 0;
    std::int64_t TwoUnits = 1;
    int UnitExponent = 0;
    bool Inside() const { return Room >= TwoUnits; }
  };

  static Position Locate(double x) {
    constexpr int FractionBits = DoubleFormat.Digits - 1;
    constexpr std::int64_t Lowest = std::int64_t{1} << FractionBits;
    if (!(std::fabs(x) >= 4) || !std::isfinite(x)) return {};
    const int unit_exponent = std::ilogb(x) - FractionBits;
    const auto magnitude = static_cast<std::int64_t>(std::ldexp(std::fabs(x), -unit_exponent));
    return {x > 0 ? 2 * Lowest - 1 - magnitude : magnitude - Lowest,
            unit_exponent >= 1 ? 1 : std::int64_t{1} << (1 - unit_exponent), unit_exponent};
  }

  double value_;
  double step_ = 0;
  bool previous_inside_ = false;
  bool linear_ = false;
};

}  // namespace projection_detail
