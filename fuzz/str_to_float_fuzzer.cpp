// StrToFloat against a separate statement of what it reads: the shape as a regular expression,
// the exponent and range limits checked on their own, the value from the C library.
#include <locale.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "rtl/conversions.h"
#include "rtl/errors.h"
#include "rtl/extended_bits.h"

namespace {

// The shape: blanks, a sign touching what follows, digits with at most one separator and at
// least a digit or the separator, an exponent whose digits may be missing, blanks. Captures the
// sign, whole digits, fraction digits, exponent sign and exponent digits.
std::regex ShapeFor(char separator) {
  const std::string sep = separator == '.' ? "\\." : std::string(1, separator);
  return std::regex(" *([+-]?)(?=[0-9]|" + sep + ")([0-9]*)(?:" + sep +
                    "([0-9]*))?(?:[eE]([+-]?)([0-9]*))? *");
}

// Exponent digits are read only while the value so far is below 500: after leading zeros, at
// most four digits, and a fourth only behind a value under 500, i.e. a first digit under 5.
bool ExponentDigitsAllowed(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t significant = first == std::string::npos ? 0 : digits.size() - first;
  return significant <= 3 || (significant == 4 && digits[first] < '5');
}

// The least magnitude that rounds past the extended range, in decimal: LDBL_MAX plus half its
// last place, (2^65 - 1) * 2^16319, which itself rounds to the even 2^16384.
std::string OverflowThresholdDigits() {
  constexpr std::uint32_t Base = 1000000000;
  std::vector<std::uint32_t> limbs{1};  // little end first, base 10^9
  const auto twice = [&] {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint32_t doubled = limb * 2 + carry;
      carry = doubled >= Base ? 1 : 0;
      limb = doubled - carry * Base;
    }
    if (carry != 0) limbs.push_back(carry);
  };
  for (int i = 0; i < 65; ++i) twice();
  --limbs[0];  // 2^65 is not a multiple of 10^9, so no borrow
  for (int i = 0; i < 16319; ++i) twice();
  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return digits;
}

// Whether whole.fraction * 10^exponent reaches the threshold. Both are written 0.<digits> *
// 10^point with no zeros at either end of the digits (the threshold, no multiple of 5, ends in
// none); the points decide, then the digits as strings.
bool Overflows(const std::string& whole, const std::string& fraction, long exponent) {
  static const std::string threshold = OverflowThresholdDigits();
  const std::string all = whole + fraction;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return false;
  const std::size_t last = all.find_last_not_of('0');
  const long point =
      static_cast<long>(all.size() - first) - static_cast<long>(fraction.size()) + exponent;
  const auto threshold_point = static_cast<long>(threshold.size());
  if (point != threshold_point) return point > threshold_point;
  return all.substr(first, last - first + 1) >= threshold;
}

constexpr int FaultFlags = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::regex point_shape = ShapeFor('.');
  static const std::regex comma_shape = ShapeFor(',');
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (size == 0) return 0;

  // The first byte picks the separator, so seed files read as text: ",1,5" is 1.5 with a comma.
  const FormatSettings settings{data[0] == ',' ? ',' : '.'};
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  bool accepted = true;
  long double value = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    value = LongDoubleFromBits(StrToFloat(text, settings).Bits());
  } catch (const EConvertError& error) {
    accepted = false;
    Require(error.Message() == "'" + text + "' is not a valid floating point value");
  }
  // Reading a text leaves the caller's record of faults alone, whether it was accepted or not.
  Require(std::fetestexcept(FaultFlags) == 0);

  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  std::smatch parts;
  const bool shaped =
      std::regex_match(text, parts, settings.DecimalSeparator == ',' ? comma_shape : point_shape);
  if (!ascii || !shaped || !ExponentDigitsAllowed(parts[5].str())) {
    Require(!accepted);
    return 0;
  }

  const std::string sign = parts[1].str();
  const std::string whole = parts[2].str();
  const std::string fraction = parts[3].str();
  const std::string exponent_digits = parts[5].str();
  // At most four significant digits, as checked above.
  const long exponent_magnitude =
      exponent_digits.empty() ? 0 : std::strtol(exponent_digits.c_str(), nullptr, 10);
  const long exponent = parts[4].str() == "-" ? -exponent_magnitude : exponent_magnitude;
  if (Overflows(whole, fraction, exponent)) {
    Require(!accepted);
    return 0;
  }
  Require(accepted);

  // The C library's own reading, in a form it takes: a lone separator is zero, and an exponent
  // without digits is none.
  std::string normal = sign + (whole.empty() && fraction.empty() ? "0" : whole + "." + fraction);
  if (!exponent_digits.empty()) normal += "e" + parts[4].str() + exponent_digits;
  const long double expected = strtold_l(normal.c_str(), nullptr, c_locale);
  Require(value == expected && std::signbit(value) == std::signbit(expected));
  return 0;
}
