// The walk, pass by pass, against the search that jumps through the passes, each in the x87 unit
// and in the software arithmetic, on the worst cases (shares never reached, where the walk runs
// every pass) and a table of others: an ordinary account, an answer at the first pass, a large
// account, an answer near the cap, a total that stalls above 2^53, and what a paste can bring. The
// plain loop, the x87 unit with no fault checks at all, is the floor the walk was held to. With
// --benchmark_repetitions and --benchmark_enable_random_interleaving=true the benchmarks take
// turns, so that the machine's load falls on all alike; a table of the medians and their ratios
// ends the report.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/median_table.h"
#include "projection/battles_constants.h"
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

template <ExtendedArithmetic Arithmetic>
double Walk(double battles, double current, double desired) {
  return ProjectBattlesToOrderByWalkingWith<Arithmetic>(battles, current, desired)
      .Battles.ToDouble();
}

template <ExtendedArithmetic Arithmetic>
double Search(double battles, double current, double desired) {
  return ProjectBattlesToOrderWith<Arithmetic>(battles, current, desired).Battles.ToDouble();
}

struct Case {
  const char* name;
  double battles, current, desired;
};

constexpr Case Cases[] = {
    {"1000/1/70", 1000, 1, 70},  // the worst cases
    {"1000/70/80", 1000, 70, 80},
    {"1000/48/50", 1000, 48, 50},    // 42 passes
    {"1/0/64", 1, 0, 64},            // 64 passes
    {"999999/1/64", 999999, 1, 64},  // never reached: q is beyond the cap
    {"89999/63/64", 89999, 63, 64},  // an answer at the cap
    {"1E16/10/20", 1E16, 10, 20},    // the total stalls above 2^53
    {"9999.5/1/70", 9999.5, 1, 70},  // pasted
    {"500.5/33.3/60", 500.5, 33.3, 60},
    {"999999/-99/1", 999999, -99, 1},
};

using Projection = double (*)(double, double, double);

void Run(benchmark::State& state, Projection projection, Case inputs) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(projection(inputs.battles, inputs.current, inputs.desired));
  }
}

const bool registered = [] {
  for (const Case& inputs : Cases) {
    const auto add = [&](const char* way, Projection projection) {
      benchmark::RegisterBenchmark((std::string(inputs.name) + ":" + way).c_str(), Run, projection,
                                   inputs)
          ->Unit(benchmark::kMicrosecond);
    };
    if constexpr (LongDoubleIsExtended) {
      add("plain_loop", PlainLoop);
      add("x87_walk", Walk<HardwareExtended>);
      add("x87_search", Search<HardwareExtended>);
    }
    add("software_walk", Walk<SoftwareExtended>);
    add("software_search", Search<SoftwareExtended>);
  }
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::vector<std::string> names;
  for (const Case& inputs : Cases) names.emplace_back(inputs.name);
  MedianTable table(names,
                    {"plain_loop", "x87_walk", "x87_search", "software_walk", "software_search"},
                    {{"x87_walk", "x87_search"},
                     {"software_walk", "software_search"},
                     {"x87_walk", "software_search"},
                     {"plain_loop", "x87_search"}});
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
}
