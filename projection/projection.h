#pragma once

// How many battles must be ordered, each credited with OrderedBattleShare successes, until an
// account of `battles` battles at `current` percent reaches `desired` percent. Adds the battles
// one pass at a time, at most MaxOrderedBattles passes. Precondition: current < desired.
// Values that no typed input produces may raise EOverflow, EZeroDivide or EInvalidOp.

struct BattlesProjection {
  long double Battles;  // the battles ordered: total - battles at the end
  bool Reached;         // false when the passes ran out before the share reached `desired`
};

BattlesProjection ProjectBattlesToOrder(double battles, double current, double desired);

// The count alone; it is MaxOrderedBattles both when the last pass reaches the desired share
// and when no pass does.
long double CalcBattlesToOrder(double battles, double current, double desired);
