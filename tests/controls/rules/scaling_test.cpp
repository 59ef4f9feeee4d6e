// How sizes and font heights scale for another screen, as every backend scales them.
#include "controls/rules/scaling.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleValue, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int value, numerator, denominator, scaled;
  };
  constexpr Case Cases[] = {
      {7, 13, 13, 7},
      {-4, 12, 13, -4},
      {18, 1, 4, 5},
      {-18, 1, 4, -5},
      {10, 1, 4, 3},
      {9, 1, 4, 2},
      {615, 16, 13, 757},
      {217, 16, 13, 267},
      {0, 12, 13, 0},
      {-18, -1, 4, 5},
      {2000000, 3000, 7, 857142857},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(ScaleValue(c.value, c.numerator, c.denominator), c.scaled)
        << c.value << " * " << c.numerator << " / " << c.denominator;
  }
}

TEST(FontHeightAtDensity, ConvertsFromNinetySixPixelsPerInch) {
  EXPECT_EQ(FontHeightAtDensity(11, 96), 11);
  EXPECT_EQ(FontHeightAtDensity(11, 120), 14);
  EXPECT_EQ(FontHeightAtDensity(11, 144), 17);
  EXPECT_EQ(FontHeightAtDensity(11, 192), 22);
}

// The window's font heights (11, 17, 21, 23 and 27 pixels: 8, 13, 16, 17 and 20 points) at the
// text heights 12, 16, 20 and 25 against the layout's 13. Scaling the pixels instead would give
// 10, 19 and 25 in the first row.
TEST(ScaleFontHeight, ScalesTheSizeInPointsRoundingEachStep) {
  constexpr int Heights[] = {11, 17, 21, 23, 27};
  struct Case {
    int measured;
    int scaled[5];
  };
  constexpr Case Cases[] = {
      {12, {9, 16, 20, 21, 24}},
      {16, {13, 21, 27, 28, 33}},
      {20, {16, 27, 33, 35, 41}},
      {25, {20, 33, 41, 44, 51}},
  };
  for (const Case& c : Cases) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ScaleFontHeight(Heights[i], c.measured, 13), c.scaled[i])
          << Heights[i] << " px at " << c.measured << "/13";
    }
  }
  for (const int height : Heights) EXPECT_EQ(ScaleFontHeight(height, 13, 13), height);
}

}  // namespace
