#pragma once

#include <algorithm>

#include "projection/battles_constants.h"
#include "projection/stored_run.h"
#include "rtl/extended.h"
#include "rtl/extended_steps.h"

namespace projection_detail {

// Where the passes end: the total after the pass that reached the share, or after the last.
struct PassesEnd {
  double Total;
  bool Reached;
};

// The passes of RunPasses for inputs where none can fault, with the same answer, jumping over
// the stretches where both stored values run linearly (stored_run.h) instead of walking them.
//
// Over such a stretch, successes s + j·δ and total t + j·Δ, the total keeps one sign and stays
// away from zero, so the exact share 100·(s + j·δ) / (t + j·Δ) is monotone in j. The product by
// 100 is exact in extended (53 bits times 25 fit in 64) and the quotient is the exact share
// rounded, which rounding keeps monotone: whether the compared share reaches the target changes
// at most once over the stretch. The pass before the stretch did not reach it; if the stretch's
// last pass does not either, no pass in it does, and if it does, halving the stretch with the
// walk's own comparison finds the first that does.
template <ExtendedArithmetic Arithmetic>
PassesEnd JumpThroughPasses(double battles, double successes, double desired) {
  const Arithmetic share_per_battle(OrderedBattleShare);
  const QuotientComparison<Arithmetic> share_comparison(PercentScale, desired);
  StoredRun total(battles);
  StoredRun stored(successes);
  int pass = 0;
  while (pass < MaxOrderedBattles) {
    const int left = MaxOrderedBattles - pass;
    const int stretch = std::min(total.LinearPasses(left), stored.LinearPasses(left));
    const auto reached = [&](int j) {
      return share_comparison.AtLeast(stored.After(j), total.After(j));
    };
    if (stretch == 0) {
      ++pass;
      total.Pass(StoredIncrement<Arithmetic>(total.Value()));
      stored.Pass(StoredSum(share_per_battle, stored.Value()));
      if (reached(0)) return {total.Value(), true};
    } else if (reached(stretch)) {
      int below = 0;  // not reached
      int at = stretch;
      while (at - below > 1) {
        const int middle = below + (at - below) / 2;
        (reached(middle) ? at : below) = middle;
      }
      return {total.After(at), true};
    } else {
      pass += stretch;
      total.Skip(stretch);
      stored.Skip(stretch);
    }
  }
  return {total.Value(), false};
}

}  // namespace projection_detail
