#include "projection/projection.h"

#include "projection/hardware_extended.h"
#include "projection/projection_passes.h"
#include "projection/software_extended.h"

namespace {

#if defined(BATTLES_SOFTWARE_EXTENDED)
constexpr bool UseSoftware = true;
#else
constexpr bool UseSoftware = !LongDoubleIsExtended;
#endif

// The processor's own 80-bit arithmetic where it has one, otherwise the same format in software.
using Extended = std::conditional_t<UseSoftware, SoftwareExtended, HardwareExtended>;

}  // namespace

BattlesProjection ProjectBattlesToOrder(double battles, double current, double desired) {
  return ProjectBattlesToOrderWith<Extended>(battles, current, desired);
}

long double CalcBattlesToOrder(double battles, double current, double desired) {
  return ProjectBattlesToOrder(battles, current, desired).Battles;
}
