// The projection's worst case (a share never reached: all the passes run), timed the same way
// natively and in a browser: the best of several runs, in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "projection/projection.h"

int main() {
  constexpr int Runs = 15;
  double best = 0;
  bool reached = true;
  for (int run = 0; run < Runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    reached = ProjectBattlesToOrder(1000, 70, 80).Reached;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = run == 0 ? took.count() : std::min(best, took.count());
  }
  std::printf("worst case (1000, 70, 80, reached: %s): %.2f ms, best of %d\n",
              reached ? "yes" : "no", best, Runs);
}
