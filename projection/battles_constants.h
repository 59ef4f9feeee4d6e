#pragma once

#include "rtl/extended_bits.h"

// Successes credited per ordered battle: the extended value nearest 0.65, which lies just below
// it. The double nearest 0.65 lies just above and would move the boundary cases.
inline constexpr ExtendedBits OrderedBattleShare{0x3FFE, 0xA666666666666666};

// The most battles one projection adds.
inline constexpr int MaxOrderedBattles = 90000;

// Percentages are in percent.
inline constexpr double PercentScale = 100;
