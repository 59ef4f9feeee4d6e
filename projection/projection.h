#pragma once

#include "rtl/extended.h"

// How many battles must be ordered, each credited with OrderedBattleShare successes, until an
// account of `battles` battles at `current` percent reaches `desired` percent: the first of at
// most MaxOrderedBattles passes, each adding one battle, after which the share is at least
// `desired`. The window asks only when current < desired. Anything else runs the same passes,
// and since the share only moves toward 65 percent the first pass mostly decides:
//   1000 / 50 / 50 and 1000 / 60 / 40 give 1: from below 65 the share only rises;
//   1000 / 80 / 70 gives 1: from above 65 it falls, but one battle leaves it above 70;
//   1000 / 80 / 80 gives 90000, not reached: it falls below 80 and never comes back;
//   1000 / 65 / 65 gives 720: the exact share stays at 65 and the passes' roundings decide.
// For whole numbers the closed form in battles_constants.h says where each answer lies.
// Values that no typed input produces may raise EOverflow, EZeroDivide or EInvalidOp.

struct BattlesProjection {
  Extended Battles;  // the battles ordered: total - battles at the end
  bool Reached;      // false when the passes ran out before the share reached `desired`
};

BattlesProjection ProjectBattlesToOrder(double battles, double current, double desired);

// The count alone; it is MaxOrderedBattles both when the last pass reaches the desired share
// and when no pass does.
Extended CalcBattlesToOrder(double battles, double current, double desired);
