#pragma once

#include <cmath>

#include "projection/battles_constants.h"
#include "projection/projection.h"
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

template <class Extended, bool CheckFaults>
BattlesProjection RunPasses(double battles, double successes, double desired) {
  const Extended share_per_battle(OrderedBattleShare);
  const Extended one(1.0);
  const Extended percent_scale(PercentScale);
  const Extended target(desired);
  double total = battles;
  for (int pass = 1; pass <= MaxOrderedBattles; ++pass) {
    // Both running values are rounded to double at every pass; these roundings, not the exact
    // sums, decide the answers that fall on the boundary.
    total = (Extended(total) + one).ToDouble();
    successes = (share_per_battle + Extended(successes)).ToDouble();
    // The share is compared at full extended precision, never stored.
    const Extended share = Extended(successes) * percent_scale / Extended(total);
    if constexpr (CheckFaults) {
      FloatFaults faults = Extended::Faults();
      // A comparison with NaN is an invalid operation on the processor.
      faults.InvalidOp = faults.InvalidOp || share.IsNaN() || target.IsNaN();
      RaiseFloatFaults(faults);
    }
    if (share >= target) return {(Extended(total) - Extended(battles)).ToLongDouble(), true};
  }
  return {(Extended(total) - Extended(battles)).ToLongDouble(), false};
}

}  // namespace projection_detail

// The projection in the arithmetic `Extended`: HardwareExtended or SoftwareExtended.
template <class Extended>
BattlesProjection ProjectBattlesToOrderWith(double battles, double current, double desired) {
  Extended::ClearFaults();
  // Stored as a double, as the account's successes are kept: the product and quotient are
  // rounded to extended first, then to double.
  const double successes =
      (Extended(battles) * Extended(current) / Extended(PercentScale)).ToDouble();
  RaiseFloatFaults(Extended::Faults());
  if (projection_detail::PassesMayFault(battles, successes, desired))
    return projection_detail::RunPasses<Extended, true>(battles, successes, desired);
  return projection_detail::RunPasses<Extended, false>(battles, successes, desired);
}
