#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A colour given by its red, green and blue.
struct TRgb {
  std::uint8_t Red, Green, Blue;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The system's colours, which follow the theme.
enum class TSystemColor { WindowText };

// A colour: a fixed one, or one of the system's.
using TColor = std::variant<TRgb, TSystemColor>;

inline constexpr TColor clWindowText = TSystemColor::WindowText;
inline constexpr TColor clCream = TRgb{255, 251, 240};
inline constexpr TColor clNavy = TRgb{0, 0, 128};
inline constexpr TColor clRed = TRgb{255, 0, 0};
inline constexpr TColor clBlack = TRgb{0, 0, 0};

// The character set a font is asked for; the system picks the glyphs for the text's script where
// it can, so this only matters where it cannot.
enum class TFontCharset { Default, Russian };

// A control's font as the window describes it: the family, the character height in pixels at 96
// pixels per inch (internal leading not included), the style and the text colour. Families the
// system lacks are drawn in a stand-in of the backend's choosing.
struct TFont {
  std::string Name;
  int Height;
  bool Bold = false;
  bool Italic = false;
  TColor Color = clWindowText;
  TFontCharset Charset = TFontCharset::Default;
};
