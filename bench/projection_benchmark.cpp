// The projection beside the plain loop: the same arithmetic with no fault checks at all. The
// worst case is a share never reached, which runs every pass.
#include <benchmark/benchmark.h>

#include "projection/battles_constants.h"
#include "projection/hardware_extended.h"
#include "projection/projection.h"
#include "projection/projection_passes.h"
#include "projection/software_extended.h"

namespace {

long double PlainLoop(double battles, double current, double desired) {
  const long double share_per_battle = HardwareExtended(OrderedBattleShare).ToLongDouble();
  double successes = static_cast<double>(static_cast<long double>(battles) * current / 100);
  double total = battles;
  for (int pass = 1; pass <= MaxOrderedBattles; ++pass) {
    total = static_cast<double>(static_cast<long double>(total) + 1);
    successes = static_cast<double>(share_per_battle + successes);
    if (static_cast<long double>(successes) * 100 / total >= desired) break;
  }
  return static_cast<long double>(total) - battles;
}

struct Inputs {
  double battles, current, desired;
};
constexpr Inputs Worst{1000, 70, 80};
constexpr Inputs Ordinary{1000, 48, 50};

void Run(benchmark::State& state, long double (*projection)(double, double, double),
         Inputs inputs) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(projection(inputs.battles, inputs.current, inputs.desired));
  }
}

long double Software(double battles, double current, double desired) {
  return ProjectBattlesToOrderWith<SoftwareExtended>(battles, current, desired).Battles;
}

BENCHMARK_CAPTURE(Run, plain_loop_worst, PlainLoop, Worst);
BENCHMARK_CAPTURE(Run, worst, CalcBattlesToOrder, Worst);
BENCHMARK_CAPTURE(Run, software_worst, Software, Worst);
BENCHMARK_CAPTURE(Run, plain_loop_ordinary, PlainLoop, Ordinary);
BENCHMARK_CAPTURE(Run, ordinary, CalcBattlesToOrder, Ordinary);

}  // namespace

BENCHMARK_MAIN();
