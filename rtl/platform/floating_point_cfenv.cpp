// The floating-point setting on every other processor: no 80-bit unit to configure, the
// extended format is computed in software; the hardware's double arithmetic rounds to nearest.
// Traps are masked by default in the C environment.
#include <cfenv>

#include "rtl/floating_point.h"

void SetFloatingPointSetting() { std::fesetround(FE_TONEAREST); }
