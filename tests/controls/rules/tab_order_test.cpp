/*
 * Checks how the focus finds its next control, with strings standing in for real controls. Each
 * case gives a start and a direction; the walk wraps at both ends and may come back to its start.
 */
#include "controls/rules/tab_order.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `takes` spells the order: 'y' for a control that takes the focus, 'n' for one that does not.
int Next(const std::string& takes, int from, bool forward) {
  // `at` throws on an index outside the string, so a step past either end fails the test.
  return NextInOrder(static_cast<int>(takes.size()), from, forward,
                     [&](int at) { return takes.at(at) == 'y'; });
}

TEST(NextInOrder, WalksRoundPassingOverControlsThatTakeNoFocus) {
  struct Case {
    const char* takes;
    int from;
    bool forward;
    int next;
  };
  // From -1 the walk enters at the end it moves from: "yyn" backward skips 2 and gives 1. With no
  // taker the answer is -1.
  constexpr Case Cases[] = {
      {"yny", 0, true, 2},   {"yny", 2, true, 0},   {"yny", 0, false, 2}, {"yny", 2, false, 0},
      {"yyy", 1, true, 2},   {"yyy", 1, false, 0},  {"yny", -1, true, 0}, {"nyy", -1, true, 1},
      {"yny", -1, false, 2}, {"yyn", -1, false, 1}, {"nyn", 1, true, 1},  {"nn", -1, true, -1},
      {"nn", 0, false, -1},  {"", -1, true, -1},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(Next(c.takes, c.from, c.forward), c.next)
        << c.takes << " from " << c.from << (c.forward ? " forward" : " backward");
  }
}

}  // namespace
