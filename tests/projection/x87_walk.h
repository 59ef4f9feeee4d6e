#pragma once

// The walk's passes on the processor's own x87 unit, one at a time, as the projection runs them
// when no pass can fault: for the tests to pick inputs whose answers fall on a chosen pass, and to
// find the passes whose stored sums were rounded from a tie. Only where LongDoubleIsExtended.
#include <cmath>
#include <limits>

#include "projection/battles_constants.h"
#include "rtl/extended_bits.h"

// Whether `rounded`, the nearest value to rounded + error (error exact), was chosen between two
// equally near ones: the error is half the step to the neighbour on its side.
template <typename Float>
bool RoundedFromTie(Float rounded, long double error) {
  if (error == 0) return false;
  constexpr Float Infinity = std::numeric_limits<Float>::infinity();
  const Float neighbour = std::nextafter(rounded, error > 0 ? Infinity : -Infinity);
  return static_cast<long double>(neighbour) - rounded == 2 * error;
}

// Whether x + y, rounded to extended and then to double, met a tie in either rounding.
inline bool StoredSumFromTie(long double x, long double y) {
  const long double sum = x + y;
  // The exact error of the extended sum (Knuth's two-sum).
  const long double y_part = sum - x;
  const long double error = (x - (sum - y_part)) + (y - y_part);
  const auto stored = static_cast<double>(sum);
  return RoundedFromTie(sum, error) || RoundedFromTie(stored, sum - stored);
}

class X87Walk {
 public:
  X87Walk(double battles, double current)
      : total_(battles),
        successes_(
            static_cast<double>(static_cast<long double>(battles) * current / PercentScale)) {}

  // One pass; whether one of its stored sums was rounded from a tie.
  bool Next() {
    const long double share_per_battle = LongDoubleFromBits(OrderedBattleShare);
    const bool tie = StoredSumFromTie(total_, 1) || StoredSumFromTie(share_per_battle, successes_);
    total_ = static_cast<double>(total_ + 1.0L);
    successes_ = static_cast<double>(share_per_battle + successes_);
    return tie;
  }

  double Total() const { return total_; }
  double Successes() const { return successes_; }
  // The share the pass compares, in percent.
  long double Share() const { return static_cast<long double>(successes_) * PercentScale / total_; }

 private:
  double total_;
  double successes_;
};
