// The floating-point setting with Microsoft's compiler, whose long double is a double: the
// extended format is computed in software, so only rounding and the trap masks are set here.
#include <float.h>

#include "rtl/floating_point.h"

void SetFloatingPointSetting() {
  unsigned int current = 0;
  _controlfp_s(&current, _RC_NEAR | _MCW_EM, _MCW_RC | _MCW_EM);
}
