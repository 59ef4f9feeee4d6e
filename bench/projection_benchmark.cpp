// The projection beside the plain loop: the same arithmetic with no fault checks at all. The
// worst case is a share never reached, which runs every pass.
#include <benchmark/benchmark.h>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "projection/projection_passes.h"
#include "rtl/extended_bits.h"
#include "rtl/software_extended.h"

namespace {

double PlainLoop(double battles, double current, double desired) {
  const long double share_per_battle = LongDoubleFromBits(OrderedBattleShare);
  double successes = static_cast<double>(static_cast<long double>(battles) * current / 100);
  double total = battles;
  for (int pass = 1; pass <= MaxOrderedBattles; ++pass) {
    total = static_cast<double>(static_cast<long double>(total) + 1);
    successes = static_cast<double>(share_per_battle + successes);
    if (static_cast<long double>(successes) * 100 / total >= desired) break;
  }
  return static_cast<double>(static_cast<long double>(total) - battles);
}

struct Inputs {
  double battles, current, desired;
};
constexpr Inputs Worst{1000, 70, 80};
constexpr Inputs Ordinary{1000, 48, 50};

void Run(benchmark::State& state, double (*projection)(double, double, double), Inputs inputs) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(projection(inputs.battles, inputs.current, inputs.desired));
  }
}

// The count as the window shows it, from the platform's arithmetic or from the software one.
double Platform(double battles, double current, double desired) {
  return CalcBattlesToOrder(battles, current, desired).ToDouble();
}

double Software(double battles, double current, double desired) {
  return ProjectBattlesToOrderWith<SoftwareExtended>(battles, current, desired).Battles.ToDouble();
}

BENCHMARK_CAPTURE(Run, plain_loop_worst, PlainLoop, Worst);
BENCHMARK_CAPTURE(Run, worst, Platform, Worst);
BENCHMARK_CAPTURE(Run, software_worst, Software, Worst);
BENCHMARK_CAPTURE(Run, plain_loop_ordinary, PlainLoop, Ordinary);
BENCHMARK_CAPTURE(Run, ordinary, Platform, Ordinary);

}  // namespace

BENCHMARK_MAIN();
