// The projection's worst cases (a share never reached: all 90000 passes run) built natively, the
// figure the browsers are held against: the first run and the median of the later ones, in
// milliseconds, one line per case.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "projection/projection.h"

namespace {

constexpr int Runs = 15;

struct Case {
  double battles, current, desired;
};
constexpr Case Cases[] = {{1000, 1, 70}, {1000, 70, 80}};

double Milliseconds(const Case& worst) {
  const auto start = std::chrono::steady_clock::now();
  const bool reached = ProjectBattlesToOrder(worst.battles, worst.current, worst.desired).Reached;
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (reached)
    std::printf("unexpected: %g, %g, %g reached its share\n", worst.battles, worst.current,
                worst.desired);
  return took.count();
}

}  // namespace

int main() {
  for (const Case& worst : Cases) {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) times.push_back(Milliseconds(worst));
    const double first = times.front();
    std::vector<double> later(times.begin() + 1, times.end());
    std::nth_element(later.begin(), later.begin() + later.size() / 2, later.end());
    std::printf("native %g, %g, %g: first %.2f ms, median %.2f ms of %d later runs\n",
                worst.battles, worst.current, worst.desired, first, later[later.size() / 2],
                Runs - 1);
  }
}
