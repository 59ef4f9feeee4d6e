#pragma once

// The projection's answer for what digit-only entry produces, found without its loop: the closed
// form decides every pass except those where the exact share is exactly the desired one, and
// those are decided exactly from the stored successes. Needs long double to be the x87 format.
#include <algorithm>
#include <cmath>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "rtl/extended_bits.h"
#include "tests/projection/closed_form.h"

// The largest numbers the fields take: six digits of battles, three of a percentage.
inline constexpr double MostTypedBattles = 999999;
inline constexpr double MostTypedPercent = 999;

// Whole numbers within the fields' largest, in any order.
inline bool IsTypedEntry(double battles, double current, double desired) {
  const auto whole_up_to = [](double value, double most) {
    return value >= 0 && value <= most && value == std::floor(value);
  };
  return whole_up_to(battles, MostTypedBattles) && whole_up_to(current, MostTypedPercent) &&
         whole_up_to(desired, MostTypedPercent);
}

// The first pass whose margin (ShareMargin) is positive, unless a pass before it with a margin of
// exactly zero reaches the desired share by the stored sums; MaxOrderedBattles, unreached, when
// neither comes within the cap.
inline BattlesProjection TypedEntryProjection(long long battles, long long current,
                                              long long desired) {
  const ClosedForm q = ClosedFormOf(battles, current, desired);
  // The margin grows with the passes when desired is below 65; otherwise it is largest at the
  // first pass.
  long long first_beyond = MaxOrderedBattles + 1;
  if (q.Denominator > 0)
    first_beyond = q.Numerator < 0 ? 1 : q.Numerator / q.Denominator + 1;
  else if (ShareMargin(q, 1) > 0)
    first_beyond = 1;
  // The last pass before that with a zero margin: q where it is whole; for desired above 65 the
  // first pass, whose margin is the largest; for 65, every pass when the margin is zero at all.
  long long last_even = 0;
  if (q.Denominator > 0 && q.Numerator > 0 && q.Numerator % q.Denominator == 0)
    last_even = q.Numerator / q.Denominator;
  else if (q.Denominator < 0 && ShareMargin(q, 1) == 0)
    last_even = 1;
  else if (q.Denominator == 0 && q.Numerator == 0)
    last_even = MaxOrderedBattles;
  last_even = std::min({last_even, first_beyond - 1, static_cast<long long>(MaxOrderedBattles)});

  // At such a pass the extended share, 100 × successes (exact in extended) over the total, is at
  // least the desired percentage exactly when 100 × successes ≥ desired × total: where the two
  // differ they differ by more than the division's rounding.
  const long double share_per_battle = LongDoubleFromBits(OrderedBattleShare);
  double successes =
      static_cast<double>(static_cast<long double>(battles) * current / PercentScale);
  for (long long pass = 1; pass <= last_even; ++pass) {
    successes = static_cast<double>(share_per_battle + successes);
    if (ShareMargin(q, pass) == 0 && PercentScale * static_cast<long double>(successes) >=
                                         static_cast<long double>(desired * (battles + pass)))
      return {Extended(static_cast<double>(pass)), true};
  }
  if (first_beyond <= MaxOrderedBattles) return {Extended(static_cast<double>(first_beyond)), true};
  return {Extended(static_cast<double>(MaxOrderedBattles)), false};
}
