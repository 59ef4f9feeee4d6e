// The faster search against the walk, and the software arithmetic against the x87 unit, on inputs
// made to fall where a search over stretches of passes can go wrong: a stored value entering a new
// binade, where the successes' increment per pass changes, at the pass that decides; stored sums
// rounded from a tie; answers exactly on the desired share; shares closing in on 65 percent;
// totals at and above 2^53; answers at the cap. Most answers are made to fall on a chosen pass by
// walking to it on the x87 unit and asking for the share found there or either double beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <optional>

#include "projection/battles_constants.h"
#include "rtl/extended_bits.h"
#include "tests/projection/closed_form.h"
#include "tests/projection/projection_outcomes.h"
#include "tests/projection/random_inputs.h"
#include "tests/projection/x87_walk.h"

namespace {

using projection_outcomes::Comparison;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// A pass from 1 to the cap, each number of digits about as likely.
long AnyPass(Inputs& inputs) {
  const double digits = inputs.Uniform(0, std::log(MaxOrderedBattles + 1.0));
  return std::clamp(static_cast<long>(std::exp(digits)), 1L, long{MaxOrderedBattles});
}

// Compares inputs, those whose answers lie beyond ShortRun passes in bounded numbers, so that each
// test takes about a minute at most.
class BoundedComparison {
 public:
  explicit BoundedComparison(long long long_runs) : long_runs_(long_runs) {}

  // Whether inputs that take `passes` can still be compared.
  bool Admits(long passes) const { return passes <= ShortRun || long_runs_ > 0; }

  void Compare(double battles, double current, double desired) {
    if (!EndsSoon(battles, current, desired)) {
      if (long_runs_ <= 0) return;
      --long_runs_;
    }
    comparison_.Compare(battles, current, desired);
  }

  ~BoundedComparison() { std::printf("%lld inputs compared\n", comparison_.Inputs()); }

 private:
  static constexpr long ShortRun = 1000;

  static bool EndsSoon(double battles, double current, double desired) {
    X87Walk walk(battles, current);
    for (long pass = 1; pass <= ShortRun; ++pass) {
      walk.Next();
      if (walk.Share() >= desired) return true;
    }
    return false;
  }

  Comparison comparison_;
  long long long_runs_;
};

// The desired share at `share`, the one some pass compares, and at the doubles on either side of
// it, so that the answer falls on that pass or on a later one.
void CompareAround(BoundedComparison& comparison, double battles, double current,
                   long double share) {
  const auto nearest = static_cast<double>(share);
  for (const double desired :
       {std::nextafter(nearest, -Infinity), nearest, std::nextafter(nearest, Infinity)})
    comparison.Compare(battles, current, desired);
}

// Around the share the given pass compares.
void CompareAroundPass(BoundedComparison& comparison, double battles, double current, long pass) {
  X87Walk walk(battles, current);
  for (long i = 0; i < pass; ++i) walk.Next();
  CompareAround(comparison, battles, current, walk.Share());
}

// Around the shares of the first pass after which `entered(walk)` holds (at the latest `last`),
// of the pass before it and of the one after: a stored value's first pass in a new binade, the
// last one of the binade before and the second one of the new.
template <typename Entered>
void CompareAroundEntry(BoundedComparison& comparison, double battles, double current, long last,
                        Entered entered) {
  X87Walk walk(battles, current);
  last = std::min<long>(last, MaxOrderedBattles - 1);
  for (long pass = 1; pass <= last; ++pass) {
    const long double before = walk.Share();
    walk.Next();
    if (pass < last && !entered(walk)) continue;
    CompareAround(comparison, battles, current, before);
    CompareAround(comparison, battles, current, walk.Share());
    walk.Next();
    CompareAround(comparison, battles, current, walk.Share());
    return;
  }
}

// A current share that gives `successes` at the start for `battles`, where one lies within a
// few doubles of the quotient.
std::optional<double> CurrentGiving(double battles, double successes) {
  const auto near =
      static_cast<double>(static_cast<long double>(successes) * PercentScale / battles);
  for (const double direction : {Infinity, -Infinity}) {
    double current = near;
    for (int step = 0; step < 8; ++step, current = std::nextafter(current, direction))
      if (X87Walk(battles, current).Successes() == successes) return current;
  }
  return std::nullopt;
}

// Successes below 2^-12 have bits finer than the extended unit of their sum with 0.65 (2^-64 in
// [0.5, 1)): the first stored sum can lie halfway between two extended numbers, or fall in
// extended halfway between two doubles, where rounding to even decides. Such successes are made
// on purpose: a sum on the doubles' grid plus half their unit, moved by a few 2^-65, less 0.65.
// Then the account that starts with them, and the desired shares around the first pass's, with
// the successes it stores and with the doubles beside them, and around the second's.
TEST(HardPlaces, FirstStoredSumOnATie) {
  BoundedComparison comparison(300);
  Inputs inputs(1);
  const long double share_per_battle = LongDoubleFromBits(OrderedBattleShare);
  constexpr long double Unit = 0x1p-53L;  // of a double in [0.5, 1)
  const long double below_first = std::ceil(share_per_battle / Unit) * Unit - share_per_battle;
  constexpr long long Sums = 250000;
  for (long long i = 0; i < Sums; ++i) {
    const long double exact = below_first +
                              Unit * static_cast<long double>(inputs.Below(1LL << 41)) + Unit / 2 +
                              0x1p-65L * static_cast<long double>(inputs.Below(7) - 3);
    const auto successes = static_cast<double>(exact);
    if (successes != exact) continue;
    const double battles = inputs.Below(2) == 0 ? static_cast<double>(1 + inputs.Below(100))
                                                : inputs.Uniform(0.5, 100);
    const std::optional<double> current = CurrentGiving(battles, successes);
    if (!current) continue;
    X87Walk walk(battles, *current);
    walk.Next();
    for (const double stored : {std::nextafter(walk.Successes(), -Infinity), walk.Successes(),
                                std::nextafter(walk.Successes(), Infinity)})
      CompareAround(comparison, battles, *current,
                    static_cast<long double>(stored) * PercentScale / walk.Total());
    walk.Next();
    CompareAround(comparison, battles, *current, walk.Share());
  }
}

// What a paste can bring, kept where one of the first passes stores a sum rounded from a tie:
// tiny or fractional totals, tiny or negative successes.
TEST(HardPlaces, StoredSumsOnATie) {
  BoundedComparison comparison(300);
  Inputs inputs(2);
  constexpr long long Tries = 250000;
  constexpr int Passes = 6;
  for (long long i = 0; i < Tries; ++i) {
    double battles = 0;
    switch (inputs.Below(4)) {
      case 0:
        battles = inputs.Uniform(0, 4);
        break;
      case 1:
        battles = -inputs.Uniform(0, 50);
        break;
      case 2:
        battles = inputs.TypedBattles() + inputs.Uniform(0, 1);
        break;
      default:
        battles = std::ldexp(inputs.Uniform(1, 2), static_cast<int>(inputs.Below(80)) - 40);
        break;
    }
    double current = 0;
    switch (inputs.Below(3)) {
      case 0:
        current = inputs.Uniform(-100, 100);
        break;
      case 1:
        current = std::ldexp(inputs.Uniform(1, 2), -static_cast<int>(inputs.Below(60)));
        break;
      default:
        current = inputs.TypedPercent();
        break;
    }
    X87Walk walk(battles, current);
    for (int pass = 1; pass <= Passes; ++pass) {
      const long double before = walk.Share();
      if (!walk.Next()) continue;
      CompareAround(comparison, battles, current, before);
      CompareAround(comparison, battles, current, walk.Share());
    }
  }
}

// Successes that reach a power of two, or a fractional total that does, at a chosen pass; the
// account's successes may be negative, the battles whole or not.
TEST(HardPlaces, StoredValueEntersABinade) {
  BoundedComparison comparison(2500);
  Inputs inputs(3);
  constexpr long long Probes = 120000;
  for (long long i = 0; i < Probes;) {
    const long pass = AnyPass(inputs);
    if (!comparison.Admits(pass)) continue;
    ++i;
    const double added = OrderedBattlePercent / PercentScale * static_cast<double>(pass);
    if (inputs.Below(2) == 0) {
      const int lowest = std::ilogb(added) - 1;
      const double edge = std::ldexp(1.0, lowest + static_cast<int>(inputs.Below(45)));
      const double start = edge - added + inputs.Uniform(0, 1);
      double current = inputs.Below(2) == 0 ? static_cast<double>(1 + inputs.Below(64))
                                            : inputs.Uniform(0, OrderedBattlePercent);
      if (start < 0) current = -current;
      double battles = start * PercentScale / current;
      if (inputs.Below(2) == 0) battles = std::ceil(battles);
      CompareAroundEntry(comparison, battles, current, pass + 2,
                         [edge](const X87Walk& walk) { return walk.Successes() >= edge; });
    } else {
      const int lowest = std::ilogb(static_cast<double>(pass)) + 1;
      const double edge = std::ldexp(1.0, lowest + static_cast<int>(inputs.Below(54 - lowest)));
      const double battles = edge - static_cast<double>(pass) + inputs.Uniform(0, 1);
      const double current = inputs.Below(2) == 0 ? inputs.TypedPercent() : inputs.Uniform(0, 100);
      CompareAroundEntry(comparison, battles, current, pass + 2,
                         [edge](const X87Walk& walk) { return walk.Total() >= edge; });
    }
  }
}

// Typed accounts whose exact share after q ordered battles is exactly the desired one (q whole):
// only the stored sums decide between q and q + 1. Accounts up to 999999 battles, q up to the cap.
TEST(HardPlaces, ExactlyOnTheDesiredShare) {
  BoundedComparison comparison(3000);
  Inputs inputs(4);
  constexpr long long Accounts = 400000;
  constexpr long long MostBattles = 999999;
  for (long long i = 0; i < Accounts;) {
    const long long desired = 1 + inputs.Below(OrderedBattlePercent - 1);
    const long long current = inputs.Below(desired);
    const ClosedForm q = ClosedFormOf(1, current, desired);
    const long long common = std::gcd(q.Numerator, q.Denominator);
    const long long wanted =
        inputs.Below(10) == 0 ? MaxOrderedBattles - inputs.Below(100) : AnyPass(inputs);
    const long long times = std::max(1LL, wanted / (q.Numerator / common));
    const long long battles = times * (q.Denominator / common);
    const long long passes = times * (q.Numerator / common);
    if (battles > MostBattles || passes > MaxOrderedBattles || !comparison.Admits(passes)) continue;
    ++i;
    comparison.Compare(static_cast<double>(battles), static_cast<double>(current),
                       static_cast<double>(desired));
  }
}

// Shares closing in on 65 percent: from above, where the share falls and only the first pass
// can reach it; exactly at 65, where the roundings alone decide; from below toward a desired share
// at or just under 65.
TEST(HardPlaces, SharesNearSixtyFive) {
  BoundedComparison comparison(600);
  Inputs inputs(5);
  const double percent = OrderedBattlePercent;
  constexpr long long Accounts = 60000;
  for (long long i = 0; i < Accounts; ++i) {
    const double battles =
        inputs.Below(3) == 0 ? std::ldexp(inputs.Uniform(1, 2), static_cast<int>(inputs.Below(50)))
                             : inputs.TypedBattles();
    switch (inputs.Below(3)) {
      case 0: {
        const double above = inputs.Below(2) == 0
                                 ? inputs.Uniform(0, 934)
                                 : std::ldexp(1.0, -static_cast<int>(inputs.Below(50)));
        // Just above the first pass's share the answer is never reached: the whole walk.
        CompareAroundPass(comparison, battles, percent + above, 1);
        CompareAroundPass(comparison, battles, percent + above, AnyPass(inputs));
        break;
      }
      case 1:
        comparison.Compare(battles, percent, percent);
        break;
      default: {
        const double below =
            inputs.Below(2) == 0 ? 0 : std::ldexp(1.0, -static_cast<int>(inputs.Below(50)));
        comparison.Compare(battles, inputs.Uniform(0, percent), percent - below);
        break;
      }
    }
  }
}

// Totals at and above 2^53, which gain two or nothing a pass, beside successes that may stall as
// well; and accounts of about as many battles as the cap.
TEST(HardPlaces, LargeTotalsAndTheCap) {
  BoundedComparison comparison(400);
  Inputs inputs(6);
  constexpr double Exact = 0x1p53;
  constexpr long long Accounts = 100000;
  for (long long i = 0; i < Accounts;) {
    double battles = 0;
    switch (inputs.Below(4)) {
      case 0:
        battles = Exact + 2 * static_cast<double>(inputs.Below(1000));
        break;
      case 1:
        battles = 1E16;
        break;
      case 2:
        battles = std::ldexp(inputs.Uniform(1, 2), 53 + static_cast<int>(inputs.Below(20)));
        break;
      default:
        battles = MaxOrderedBattles - 1 + static_cast<double>(inputs.Below(3));
        break;
    }
    const double current = inputs.Below(2) == 0 ? inputs.TypedPercent() : inputs.Uniform(0, 100);
    const long pass = inputs.Below(20) == 0 ? MaxOrderedBattles - inputs.Below(3) : AnyPass(inputs);
    if (!comparison.Admits(pass)) continue;
    ++i;
    CompareAroundPass(comparison, battles, current, pass);
  }
}

// Fractional and negative battles, with any current share, the answer at a chosen pass.
TEST(HardPlaces, FractionalAndNegativeBattles) {
  BoundedComparison comparison(1500);
  Inputs inputs(7);
  constexpr long long Accounts = 200000;
  for (long long i = 0; i < Accounts;) {
    const double battles = inputs.Uniform(-1000, 1000);
    const double current = inputs.Uniform(-100, 200);
    const long pass = AnyPass(inputs);
    if (battles == std::floor(battles) || !comparison.Admits(pass)) continue;
    ++i;
    CompareAroundPass(comparison, battles, current, pass);
  }
}

}  // namespace
