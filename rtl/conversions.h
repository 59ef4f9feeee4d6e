#pragma once

#include <string>
#include <string_view>

#include "rtl/extended.h"
#include "rtl/format_settings.h"

// Reads a number as the user would type it and gives the extended value nearest to it, ties to
// even, the same on every processor. The text, in order:
//   spaces (U+0020 only), an optional + or -, digits with at most one decimal separator (the
//   digits may be missing on either side, not on both unless the separator is there), an
//   optional exponent (E or e, an optional sign, optional digits), spaces, the end.
// Exponent digits are read while the exponent is below 500: one more digit fails the text.
// Underflow is no failure (tiny values read as the nearest denormal, or zero); overflow is.
// A failing text, the empty text included, raises EConvertError
// "'<text>' is not a valid floating point value" naming the whole text unchanged.
//   "12.375"  -> 12.375        " -1.5e3 " -> -1500       "5."  -> 5       ".5"   -> 0.5
//   "."       -> 0             "-."       -> -0          "5E"  -> 5       "5e-"  -> 5
//   "1E0000000005" -> 100000   "1E499"    -> 1E499       "0E5000"   fails (fourth digit at 500)
//   "1E4933"  fails (overflow) "1E-4951"  -> 0 (underflow)
//   "\t5" fails (a tab is no space)    "- 5" fails    "1 000" fails    "1,5" fails with '.'
//   "inf", "nan", "0x10" fail          any byte beyond ASCII fails, even as the separator
Extended StrToFloat(std::string_view text, const FormatSettings& settings = UserFormatSettings());

// Writes a number in the general format: 15 significant digits of its exact value, ties to
// even, no trailing zeros, positional unless it has more than 15 digits before the point or is
// below 0.0001 in magnitude, then as 1.5E-5 or 1E15: no plus sign, no leading zeros.
//   134 -> "134"     -2.5 -> "-2.5"     1/3 -> "0.333333333333333"     0.0001 -> "0.0001"
//   0.00001 -> "1E-5"     1.5e-5 -> "1.5E-5"     1e15 -> "1E15"     999999999999999.5 -> "1E15"
//   -0 -> "0"     infinity -> "INF"     -infinity -> "-INF"     any NaN -> "NAN"
// An encoding the processor refuses as an operand (IsUnsupported) is no number it can write:
// it raises EInvalidOp, as any arithmetic on it does.
std::string FloatToStr(Extended value, const FormatSettings& settings = UserFormatSettings());
