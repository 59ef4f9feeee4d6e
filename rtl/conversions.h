#pragma once

#include <string>
#include <string_view>

// How numbers are written in texts: the user's choices, read from the locale.
struct FormatSettings {
  char DecimalSeparator;
};

// The settings of the user's locale (LC_NUMERIC), read once on first use.
const FormatSettings& UserFormatSettings();

// Reads a number written as the user would type it: blanks, an optional sign, digits with at
// most one decimal separator, an optional exponent, blanks. The value is formed in extended
// precision and correctly rounded. Anything else, the empty text included, and a value beyond
// the extended range raise EConvertError naming the whole text.
long double StrToFloat(std::string_view text,
                       const FormatSettings& settings = UserFormatSettings());

// Writes a number in the general format with 15 significant digits: positional unless it has
// more than 15 digits before the point or is below 0.0001 in magnitude, then as 1.5E-5.
std::string FloatToStr(long double value, const FormatSettings& settings = UserFormatSettings());
