// The projection in the software arithmetic against the same projection on the processor's own
// x87 unit, and the faster search against the walk in each, over millions of inputs: what
// digit-only entry produces, every boundary case of the small accounts, and what a pasted text can
// bring. The answers, whether the share was reached and the error raised must all agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "projection/battles_constants.h"
#include "rtl/bit_cast.h"
#include "tests/projection/closed_form.h"
#include "tests/projection/projection_outcomes.h"
#include "tests/projection/random_inputs.h"

namespace {

using projection_outcomes::Comparison;

// About how many passes a projection runs, from the exact share: few where the desired share is
// reached soon or a fault ends the passes, the cap where it is never reached.
double PassesAbout(double battles, double current, double desired) {
  const double cap = MaxOrderedBattles;
  // NaN, or infinite battles, make the first share invalid.
  if (std::isnan(battles + current + desired) || std::isinf(battles)) return 1;
  // A negative whole number of battles makes the total zero at a pass, which faults.
  if (battles < 0) return battles == std::floor(battles) && battles >= -cap ? -battles : cap;
  if (std::isinf(current) || std::isinf(desired)) return current > 0 || desired < 0 ? 1 : cap;
  // After n ordered battles: (battles × current + 65 n) / (battles + n) percent.
  const double percent = OrderedBattlePercent;
  if ((battles * current + percent) / (battles + 1) >= desired) return 1;
  if (desired >= percent) return cap;
  return std::min(cap, battles * (desired - current) / (percent - desired));
}

// Most inputs end within a few passes; those that run longer, up to the cap, are let through in
// bounded numbers, so that the run takes a minute or so.
class PassBudget {
 public:
  PassBudget(double few, long long longer, long long capped)
      : few_(few), longer_(longer), capped_(capped) {}
  bool Admits(double battles, double current, double desired) {
    const double passes = PassesAbout(battles, current, desired);
    if (passes <= few_) return true;
    return passes < MaxOrderedBattles ? longer_-- > 0 : capped_-- > 0;
  }

 private:
  double few_;
  long long longer_;
  long long capped_;
};

// Digit-only entry: whole numbers, the current percentage below the desired one. Every boundary
// case of the accounts up to 60 battles, then random inputs.
void CompareTypedEntry(Comparison& comparison, Inputs& inputs) {
  for (long long b = 1; b <= 60; ++b) {
    for (long long c = 0; c < OrderedBattlePercent - 1; ++c) {
      for (long long d = c + 1; d < OrderedBattlePercent; ++d) {
        const ClosedForm q = ClosedFormOf(b, c, d);
        if (q.Numerator % q.Denominator == 0)
          comparison.Compare(static_cast<double>(b), static_cast<double>(c),
                             static_cast<double>(d));
      }
    }
  }
  constexpr long long Typed = 9000000;
  PassBudget budget(100, 3000, 500);
  for (long long i = 0; i < Typed;) {
    const double b = inputs.TypedBattles();
    const auto c = inputs.Below(inputs.Below(2) == 0 ? OrderedBattlePercent : 999);
    // Desired shares near the current one end soonest.
    const auto d = c + 1 + inputs.Below(inputs.Below(2) == 0 ? 5 : 999 - c);
    if (!budget.Admits(b, static_cast<double>(c), static_cast<double>(d))) continue;
    comparison.Compare(b, static_cast<double>(c), static_cast<double>(d));
    ++i;
  }
}

// What pasted text can bring: fractions, negatives, zero battles, very large and very small
// values, infinities and NaN, in any order of the percentages.
void ComparePasted(Comparison& comparison, Inputs& inputs) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const double extremes[] = {0,
                             -0.0,
                             1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             1e16,
                             0x1p53,
                             1e300,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             Inf,
                             -Inf,
                             std::numeric_limits<double>::quiet_NaN()};
  const auto any = [&]() -> double {
    switch (inputs.Below(6)) {
      case 0:
        return extremes[inputs.Below(std::size(extremes))];
      case 1:
        return -inputs.Uniform(0, 1000);
      case 2:
        return -static_cast<double>(inputs.Below(100));
      case 3:
        return BitCast<double>(inputs.Bits());
      default:
        return inputs.Uniform(0, 100);
    }
  };
  constexpr long long Pasted = 1200000;
  // Most of these take the general operations at every pass.
  PassBudget budget(10, 100, 50);
  for (long long i = 0; i < Pasted;) {
    double b = inputs.Below(2) == 0 ? inputs.Uniform(0, 1000) : inputs.TypedBattles();
    double c = inputs.Uniform(0, 100);
    double d = c + inputs.Uniform(0, 2);
    switch (inputs.Below(4)) {
      case 0:
        b = any();
        break;
      case 1:
        c = any();
        break;
      case 2:
        d = any();
        break;
      default:
        break;
    }
    if (!budget.Admits(b, c, d)) continue;
    comparison.Compare(b, c, d);
    ++i;
  }
}

// Each part is a test of its own, so that ctest can run them side by side.
TEST(SoftwareAgainstX87, AgreeOnTypedEntry) {
  Comparison comparison;
  Inputs inputs;
  CompareTypedEntry(comparison, inputs);
  std::printf("%lld inputs compared\n", comparison.Inputs());
}

TEST(SoftwareAgainstX87, AgreeOnPastedEntry) {
  Comparison comparison;
  Inputs inputs(20261219);
  ComparePasted(comparison, inputs);
  std::printf("%lld inputs compared\n", comparison.Inputs());
}

}  // namespace
