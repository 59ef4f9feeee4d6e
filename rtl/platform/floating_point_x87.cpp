// The floating-point setting on x86 with GCC or Clang (MinGW included), where long double is the
// x87 80-bit format and the x87 unit's own precision control decides its significand.
#include <cfenv>

#include "rtl/floating_point.h"

namespace {

// x87 control word: every trap masked (0x3F), reserved bit 6 set, 64-bit significand (bits 8-9
// = 11), round to nearest (bits 10-11 = 00).
constexpr unsigned short ControlWord = 0x037F;

}  // namespace

void SetFloatingPointSetting() {
  unsigned short word = ControlWord;
  asm volatile("fldcw %0" : : "m"(word));
  // Also the SSE unit's rounding, which double arithmetic uses on x86-64.
  std::fesetround(FE_TONEAREST);
}
