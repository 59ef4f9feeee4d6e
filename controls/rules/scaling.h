#pragma once

// How a window laid out for one screen is fitted to another. The rules are the control layer's,
// so every backend scales alike.

// Layouts and font heights are given for this density.
inline constexpr int DesignedPixelsPerInch = 96;

// `value` × `numerator` / `denominator`, rounded to nearest with halves away from zero, as the
// platform's own scaling rounds. Ex: ScaleValue(-4, 12, 13) -> -4, ScaleValue(18, 1, 4) -> 5.
int ScaleValue(int value, int numerator, int denominator);

// A font height given for the designed density, converted to a screen of `pixels_per_inch`.
// Ex: FontHeightAtDensity(11, 120) -> 14.
int FontHeightAtDensity(int height, int pixels_per_inch);

// A font height in pixels at the designed density, scaled as the platform scales a font: its size
// in points (rounded to whole points) is scaled by measured / designed and rounded, and that size
// is converted back to pixels. Ex: at 12 / 13, 21 px (16 pt) -> 15 pt -> 20 px, where scaling the
// pixels would give 19.
int ScaleFontHeight(int height, int measured, int designed);
