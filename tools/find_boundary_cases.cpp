// Lists typed inputs that fall exactly on the boundary (the exact answer q is whole) and where
// arithmetic short of the real one answers differently: all in double, or with the successes
// kept in extended precision instead of being stored as doubles. Such inputs make the tests
// that tell those shortcuts apart.
//
//   g++ -std=c++20 -O2 -I. tools/find_boundary_cases.cpp projection/*.cpp rtl/*.cpp
//   ./a.out [max battles]
#include <cstdio>
#include <cstdlib>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "tests/projection/closed_form.h"

namespace {

long CountInDoubles(double battles, double current, double desired) {
  double successes = battles * current / 100;
  double total = battles;
  for (long pass = 1; pass <= MaxOrderedBattles; ++pass) {
    total += 1;
    successes += 0.65;
    if (successes * 100 / total >= desired) return pass;
  }
  return MaxOrderedBattles;
}

long CountWithUnstoredSuccesses(double battles, double current, double desired) {
  long double successes = static_cast<long double>(battles) * current / 100;
  double total = battles;
  for (long pass = 1; pass <= MaxOrderedBattles; ++pass) {
    total += 1;
    successes += 0.65L;
    if (successes * 100 / total >= desired) return pass;
  }
  return MaxOrderedBattles;
}

}  // namespace

int main(int argc, char** argv) {
  const long max_battles = argc > 1 ? std::atol(argv[1]) : 1000;
  for (long battles = 1; battles <= max_battles; ++battles) {
    for (long current = 0; current < OrderedBattlePercent - 1; ++current) {
      for (long desired = current + 1; desired < OrderedBattlePercent; ++desired) {
        const ClosedForm q = ClosedFormOf(battles, current, desired);
        if (q.Numerator % q.Denominator != 0) continue;
        const long long whole_q = q.Numerator / q.Denominator;
        if (whole_q >= MaxOrderedBattles) continue;
        const auto exact =
            static_cast<long>(CalcBattlesToOrder(battles, current, desired).ToDouble());
        const long in_doubles = CountInDoubles(battles, current, desired);
        const long unstored = CountWithUnstoredSuccesses(battles, current, desired);
        if (in_doubles != exact || unstored != exact)
          std::printf("%ld / %ld / %ld: q %lld, answer %ld, doubles %ld, unstored %ld\n", battles,
                      current, desired, whole_q, exact, in_doubles, unstored);
      }
    }
  }
}
