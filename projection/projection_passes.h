#pragma once

#include <cmath>

#include "projection/battles_constants.h"
#include "projection/jumping_search.h"
#include "projection/projection.h"
#include "rtl/extended.h"
#include "rtl/extended_steps.h"
#include "rtl/floating_point.h"

namespace projection_detail {

// Only a negative whole number of battles within reach of the cap makes some pass's total
// exactly zero, and only non-finite values make a share invalid; for every other input no pass
// can fault, so those passes run without looking at the fault flags.
inline bool PassesMayFault(double battles, double successes, double desired) {
  const bool total_can_reach_zero =
      battles < 0 && battles >= -MaxOrderedBattles && battles == std::floor(battles);
  return !std::isfinite(battles) || !std::isfinite(successes) || std::isnan(desired) ||
         total_can_reach_zero;
}

// total - battles, formed in the given arithmetic and handed over as the platform's type.
template <ExtendedArithmetic Arithmetic>
Extended Ordered(double total, double battles) {
  return Extended((Arithmetic(total) - Arithmetic(battles)).Bits());
}

template <ExtendedArithmetic Arithmetic, bool CheckFaults>
BattlesProjection RunPasses(double battles, double successes, double desired) {
  const Arithmetic share_per_battle(OrderedBattleShare);
  const Arithmetic percent_scale(PercentScale);
  const Arithmetic target(desired);
  const QuotientComparison<Arithmetic> share_comparison(PercentScale, desired);
  double total = battles;
  for (int pass = 1; pass <= MaxOrderedBattles; ++pass) {
    // Both running values are rounded to double at every pass; these roundings, not the exact
    // sums, decide the answers that fall on the boundary.
    total = StoredIncrement<Arithmetic>(total);
    successes = StoredSum(share_per_battle, successes);
    // The share, successes × 100 / total, is compared at full extended precision, never stored.
    if constexpr (CheckFaults) {
      const Arithmetic share = Arithmetic(successes) * percent_scale / Arithmetic(total);
      FloatFaults faults = Arithmetic::Faults();
      // A comparison with NaN is an invalid operation on the processor.
      faults.InvalidOp = faults.InvalidOp || share.IsNaN() || target.IsNaN();
      RaiseFloatFaults(faults);
      if (share >= target) return {Ordered<Arithmetic>(total, battles), true};
    } else if (share_comparison.AtLeast(successes, total)) {
      return {Ordered<Arithmetic>(total, battles), true};
    }
  }
  return {Ordered<Arithmetic>(total, battles), false};
}

}  // namespace projection_detail

namespace projection_detail {

// The account's successes at the start, stored as a double as the account keeps them: the
// product and quotient are rounded to extended first, then to double.
template <ExtendedArithmetic Arithmetic>
double StartingSuccesses(double battles, double current) {
  Arithmetic::ClearFaults();
  const double successes =
      (Arithmetic(battles) * Arithmetic(current) / Arithmetic(PercentScale)).ToDouble();
  RaiseFloatFaults(Arithmetic::Faults());
  return successes;
}

}  // namespace projection_detail

// The projection walked pass by pass in the given arithmetic (HardwareExtended or
// SoftwareExtended): the reference every faster way of finding the answer is held to.
template <ExtendedArithmetic Arithmetic>
BattlesProjection ProjectBattlesToOrderByWalkingWith(double battles, double current,
                                                     double desired) {
  const double successes = projection_detail::StartingSuccesses<Arithmetic>(battles, current);
  if (projection_detail::PassesMayFault(battles, successes, desired))
    return projection_detail::RunPasses<Arithmetic, true>(battles, successes, desired);
  return projection_detail::RunPasses<Arithmetic, false>(battles, successes, desired);
}

// The projection in the given arithmetic, as the program computes it: inputs where a pass may
// fault walk the passes, which raise the faults; the others jump to the same answer.
template <ExtendedArithmetic Arithmetic>
BattlesProjection ProjectBattlesToOrderWith(double battles, double current, double desired) {
  const double successes = projection_detail::StartingSuccesses<Arithmetic>(battles, current);
  if (projection_detail::PassesMayFault(battles, successes, desired))
    return projection_detail::RunPasses<Arithmetic, true>(battles, successes, desired);
  const projection_detail::PassesEnd end =
      projection_detail::JumpThroughPasses<Arithmetic>(battles, successes, desired);
  return {projection_detail::Ordered<Arithmetic>(end.Total, battles), end.Reached};
}
