/*
 * Scales by whole-number ratios; the font functions build on ScaleValue, whose denominator must
 * not be zero.
 */
#include "controls/rules/scaling.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int PointsPerInch = 72;

}  // namespace

int ScaleValue(int value, int numerator, int denominator) {
  // In 64 bits the product cannot overflow, and the division is exact before rounding.
  const std::int64_t product = std::int64_t{value} * numerator;
  const std::int64_t half = std::llabs(denominator) / 2;
  // Integer division cuts toward zero, so the sign is set aside and half the denominator added to
  // the magnitude: -48 / 13 becomes (48 + 6) / 13 = 4, then -4.
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int FontHeightAtDensity(int height, int pixels_per_inch) {
  return ScaleValue(height, pixels_per_inch, DesignedPixelsPerInch);
}

int ScaleFontHeight(int height, int measured, int designed) {
  const int points = ScaleValue(height, PointsPerInch, DesignedPixelsPerInch);
  return ScaleValue(ScaleValue(points, measured, designed), DesignedPixelsPerInch, PointsPerInch);
}
