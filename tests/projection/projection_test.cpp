#include "projection/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "projection/battles_constants.h"
#include "rtl/errors.h"

namespace {

struct Case {
  double battles, current, desired;
  double expected;
};

// Whole-number inputs as typed; the answer is the count of passes.
constexpr Case Cases[] = {
    // Ordinary.
    {1000, 48, 50, 134},
    {1000, 49, 50, 67},
    {3000, 47, 52, 1154},
    {12345, 48, 51, 2646},
    {10, 0, 50, 34},
    {1, 0, 1, 1},
    {999999, 0, 1, 15625},
    {999999, 50, 51, 71429},
    // Exactly on the boundary, where the stored sums land just above it: q.
    {100, 50, 60, 200},
    {1000, 50, 60, 2000},
    {5, 0, 64, 320},
    {3000, 53, 55, 600},
    // Exactly on the boundary, where they land just below it: q + 1.
    {150, 40, 60, 601},
    {1, 1, 49, 4},
    {8, 0, 64, 513},
    {1000, 52, 57, 626},
    {10000, 47, 56, 10001},
    {100, 1, 15, 29},
    {108, 2, 53, 460},
    // Exactly on the boundary, where the share after q passes is the desired percentage itself
    // (1 / 20 / 50: 1.5 successes in 3 battles): q, and q + 1 if equal did not count as reached.
    {1, 20, 50, 2},
    {1, 35, 50, 1},
    {8, 0, 25, 5},
    {3, 15, 60, 27},
    {5, 35, 60, 25},
    {10, 50, 60, 20},
    // On the boundary, where the answer needs both the extended steps and the stored sums:
    // arithmetic in double alone, or successes kept unstored in extended, answers otherwise.
    {1, 5, 53, 5},        // double 4, unstored 4
    {1, 2, 56, 7},        // double 6, unstored 6
    {98, 7, 37, 106},     // double 105, unstored 105
    {157, 53, 64, 1728},  // double 1727, unstored 1727
    {1, 3, 34, 1},        // unstored 2
    {1, 1, 61, 15},       // unstored 16
    {151, 0, 60, 1813},   // unstored 1812
    {154, 0, 10, 29},     // double 28
    // At the cap.
    {89999, 63, 64, 90000},
    {90000, 63, 64, 90000},
    {90001, 63, 64, 90000},
    // Never reached.
    {1000, 10, 65, 90000},
    {1000, 64, 66, 90000},
    {1000, 65, 66, 90000},
    {1000, 70, 80, 90000},
    {999999, 998, 999, 90000},
    {999999, 0, 64, 90000},
    // No battles yet: the first ordered battle's share is a little above 65.
    {0, 0, 1, 1},
    {0, 64, 65, 1},
    {0, 0, 65, 1},
    {0, 10, 66, 90000},
    {0, 0, 999, 90000},
};

TEST(CalcBattlesToOrder, GivesTheCountOfPasses) {
  for (const Case& c : Cases) {
    EXPECT_EQ(CalcBattlesToOrder(c.battles, c.current, c.desired).ToDouble(), c.expected)
        << c.battles << " / " << c.current << " / " << c.desired;
  }
}

TEST(ProjectBattlesToOrder, TellsWhetherTheShareWasReached) {
  struct ReachCase {
    double battles, current, desired;
    bool reached;
  };
  constexpr ReachCase Reach[] = {
      {1000, 48, 50, true},  {89999, 63, 64, true}, {90000, 63, 64, false}, {1000, 70, 80, false},
      {1000, 10, 65, false}, {0, 0, 65, true},      {1e16, 10, 20, false},
  };
  for (const ReachCase& c : Reach) {
    const BattlesProjection p = ProjectBattlesToOrder(c.battles, c.current, c.desired);
    EXPECT_EQ(p.Reached, c.reached) << c.battles << " / " << c.current << " / " << c.desired;
  }
}

// The window asks only for a desired share above the current one; other inputs run the same
// passes.
TEST(ProjectBattlesToOrder, RunsThePassesOutsideTheWindowsRule) {
  struct OutsideCase {
    double battles, current, desired;
    double expected;
    bool reached;
  };
  constexpr OutsideCase Outside[] = {
      {1000, 50, 50, 1, true},
      {1000, 60, 40, 1, true},
      {1000, 80, 70, 1, true},
      {1000, 80, 80, 90000, false},
      {1000, 65, 65, 720, true},
      // The first successes, 1699.7922, rounded to extended before double: the first pass reaches
      // the share only on the second pass; rounded straight to double, on the first.
      {94432.9, 1.8, 1.8006692511905156, 2, true},
  };
  for (const OutsideCase& c : Outside) {
    const BattlesProjection p = ProjectBattlesToOrder(c.battles, c.current, c.desired);
    EXPECT_EQ(p.Battles.ToDouble(), c.expected)
        << c.battles << " / " << c.current << " / " << c.desired;
    EXPECT_EQ(p.Reached, c.reached) << c.battles << " / " << c.current << " / " << c.desired;
  }
}

// Beyond 2^53 adding a battle no longer changes the total, so the count is no longer the passes.
TEST(ProjectBattlesToOrder, HugeAccountsStopCounting) {
  EXPECT_EQ(CalcBattlesToOrder(1e16, 10, 20).ToDouble(), 0);
}

TEST(ProjectBattlesToOrder, FaultsBecomeErrors) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Successes beyond the double range when first stored.
  EXPECT_THROW(CalcBattlesToOrder(1e300, 1e20, 2e20), EOverflow);
  // The fifth pass makes the total zero.
  EXPECT_THROW(CalcBattlesToOrder(-5, 10, 20), EZeroDivide);
  EXPECT_THROW(CalcBattlesToOrder(-90000, 10, 20), EZeroDivide);
  // Non-finite values make the share invalid.
  EXPECT_THROW(CalcBattlesToOrder(inf, 0, 1), EInvalidOp);
  EXPECT_THROW(CalcBattlesToOrder(inf, 10, 20), EInvalidOp);
  EXPECT_THROW(CalcBattlesToOrder(nan, 10, 20), EInvalidOp);
  EXPECT_THROW(CalcBattlesToOrder(10, 10, nan), EInvalidOp);
}

TEST(ProjectBattlesToOrder, NegativeAccountsThatNeverReachZeroDoNotFault) {
  // The share is reached at the first pass, before the total could reach zero.
  EXPECT_EQ(CalcBattlesToOrder(-5, 10, -1000).ToDouble(), 1);
  // Beyond the cap's reach the total never becomes zero.
  EXPECT_EQ(CalcBattlesToOrder(-90001, 10, 20).ToDouble(), 90000);
  // The total steps over zero: -0.5, then 0.5.
  EXPECT_EQ(CalcBattlesToOrder(-4.5, 10, 20).ToDouble(), 5);
}

TEST(ProjectBattlesToOrder, AFaultLeavesTheSettingUsable) {
  EXPECT_THROW(CalcBattlesToOrder(-5, 10, 20), EZeroDivide);
  EXPECT_EQ(CalcBattlesToOrder(1000, 48, 50).ToDouble(), 134);
}

}  // namespace
