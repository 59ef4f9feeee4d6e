/*
 * Binds the projection templates to Extended, so callers of these plain functions need not
 * instantiate the passes themselves.
 */
#include "projection/projection.h"

#include "projection/projection_passes.h"

BattlesProjection ProjectBattlesToOrder(double battles, double current, double desired) {
  return ProjectBattlesToOrderWith<Extended>(battles, current, desired);
}

Extended CalcBattlesToOrder(double battles, double current, double desired) {
  return ProjectBattlesToOrder(battles, current, desired).Battles;
}
