#pragma once

// The frame of a one-line entry field, whatever draws it: the system's sunken border, and the
// etched bevel that may stand inside it, directly around the text.

inline constexpr int FieldBorderWidth = 2;
inline constexpr int FieldBevelWidth = 2;

// The border, and the bevel when there is one, on each side of the text.
// Ex: FieldFrameWidth(false) -> 2, FieldFrameWidth(true) -> 4.
constexpr int FieldFrameWidth(bool bevel) {
  return FieldBorderWidth + (bevel ? FieldBevelWidth : 0);
}

// The height of a field that fits its font: the font's full line height inside the frame.
// Ex: FieldHeight(13, false) -> 17, FieldHeight(13, true) -> 21.
constexpr int FieldHeight(int text_height, bool bevel) {
  return text_height + 2 * FieldFrameWidth(bevel);
}
