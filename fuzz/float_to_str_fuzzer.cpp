// FloatToStr on any extended value: the text names the value rounded to 15 significant digits
// exactly, in the general format's shape, and StrToFloat reads it back as that rounded value.
#include <locale.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "rtl/conversions.h"
#include "rtl/extended_bits.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// The 80-bit value spelled by ten bytes, significand first as in memory. The integer bit is made
// to agree with the exponent: the other encodings are invalid operands that no arithmetic makes.
ExtendedBits ExtendedFrom(const std::uint8_t* bytes) {
  ExtendedBits bits;
  std::memcpy(&bits.Significand, bytes, sizeof bits.Significand);
  std::memcpy(&bits.SignExponent, bytes + sizeof bits.Significand, sizeof bits.SignExponent);
  bits.Significand = bits.BiasedExponent() != 0 ? bits.Significand | ExtendedIntegerBit
                                                : bits.Significand & ~ExtendedIntegerBit;
  return bits;
}

// A decimal as significant digits, no zeros at either end, and the power of ten that puts the
// point in front of them: 0.<digits> * 10^point. Zero has no digits.
struct Decimal {
  std::string digits;
  long point = 0;
  bool operator==(const Decimal&) const = default;
};

Decimal DecimalOf(const std::string& whole, const std::string& fraction, long exponent) {
  const std::string all = whole + fraction;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return {};
  const std::size_t last = all.find_last_not_of('0');
  return {all.substr(first, last - first + 1),
          static_cast<long>(all.size() - first) - static_cast<long>(fraction.size()) + exponent};
}

// The general format: positional with no needless zeros, or one digit, a fraction without
// trailing zeros and an exponent with neither '+' nor leading zeros. Captures the whole digits,
// the fraction digits and the exponent.
std::regex ShapeFor(char separator) {
  const std::string sep = separator == '.' ? "\\." : std::string(1, separator);
  return std::regex("-?(0|[1-9][0-9]*)(?:" + sep + "([0-9]*[1-9]))?(?:E(-?[1-9][0-9]*))?");
}

void CheckText(ExtendedBits bits, char separator, const std::regex& shape) {
  const FormatSettings settings{separator};
  const std::string text = FloatToStr(Extended(bits), settings);
  const long double value = LongDoubleFromBits(bits);
  if (std::isnan(value)) {
    Require(text == "NAN");
    return;
  }
  if (std::isinf(value)) {
    Require(text == (value < 0 ? "-INF" : "INF"));
    return;
  }

  // The C library's rounding to 15 significant digits: "-d.<14 digits>e<exponent>".
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.14Le", value);
  const char* magnitude = rounded[0] == '-' ? rounded + 1 : rounded;
  const long rounded_exponent = std::strtol(std::strchr(magnitude, 'e') + 1, nullptr, 10);
  const Decimal expected =
      DecimalOf(std::string(1, magnitude[0]), std::string(magnitude + 2, 14), rounded_exponent);

  std::smatch parts;
  Require(std::regex_match(text, parts, shape));
  Require((text[0] == '-') == (value < 0));
  // Zero is printed with exponent 0, so it is positional.
  const bool scientific = parts[3].matched;
  Require(scientific == (rounded_exponent >= 15 || rounded_exponent < -4));
  if (scientific) Require(parts[1].length() == 1 && parts[1].str() != "0");
  const long exponent = scientific ? std::strtol(parts[3].str().c_str(), nullptr, 10) : 0;
  Require(DecimalOf(parts[1].str(), parts[2].str(), exponent) == expected);

  const long double reread = strtold_l(rounded, nullptr, c_locale);
  Require(LongDoubleFromBits(StrToFloat(text, settings).Bits()) == reread);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::regex point_shape = ShapeFor('.');
  static const std::regex comma_shape = ShapeFor(',');
  if (size < 10) return 0;
  const ExtendedBits bits = ExtendedFrom(data);
  CheckText(bits, '.', point_shape);
  CheckText(bits, ',', comma_shape);
  return 0;
}
