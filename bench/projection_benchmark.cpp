// The projection beside the plain loop: the same arithmetic with no fault checks at all. The
// worst cases are shares never reached, which run every pass. Where the processor has the x87
// unit, both worst cases run in it and in the software arithmetic side by side, so that one run
// gives their ratio; with --benchmark_enable_random_interleaving=true and repetitions the
// benchmarks take turns, so that the machine's load falls on all alike.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "projection/projection_passes.h"
#include "rtl/extended_bits.h"
#include "rtl/hardware_extended.h"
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
constexpr Inputs WorstFromBelow{1000, 1, 70};
constexpr Inputs Ordinary{1000, 48, 50};

void Run(benchmark::State& state, double (*projection)(double, double, double), Inputs inputs) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(projection(inputs.battles, inputs.current, inputs.desired));
  }
}

// The count as the window shows it, from the platform's arithmetic or from the given one.
double Platform(double battles, double current, double desired) {
  return CalcBattlesToOrder(battles, current, desired).ToDouble();
}

template <ExtendedArithmetic Arithmetic>
double With(double battles, double current, double desired) {
  return ProjectBattlesToOrderWith<Arithmetic>(battles, current, desired).Battles.ToDouble();
}

BENCHMARK_CAPTURE(Run, plain_loop_worst, PlainLoop, Worst);
BENCHMARK_CAPTURE(Run, worst, Platform, Worst);
BENCHMARK_CAPTURE(Run, plain_loop_ordinary, PlainLoop, Ordinary);
BENCHMARK_CAPTURE(Run, ordinary, Platform, Ordinary);

const bool pairs = [] {
  for (const auto& [name, inputs] :
       {std::pair{"1000_1_70", WorstFromBelow}, {"1000_70_80", Worst}}) {
    if constexpr (LongDoubleIsExtended)
      benchmark::RegisterBenchmark((std::string("x87_") + name).c_str(), Run,
                                   With<HardwareExtended>, inputs);
    benchmark::RegisterBenchmark((std::string("software_") + name).c_str(), Run,
                                 With<SoftwareExtended>, inputs);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
