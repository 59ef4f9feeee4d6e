/*
 * Converts between decimal text and extended values. Reading scans the text once from left to
 * right, gathers the mantissa as a digit string with a power of ten, and leaves the binary
 * rounding to DecimalToExtended; writing gets rounded digits from ExtendedToDecimal and only lays
 * them out. Both take the decimal separator from the settings passed in.
 */
#include "rtl/conversions.h"

#include <cstdint>
#include <optional>

#include "rtl/decimal_conversion.h"
#include "rtl/errors.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Reject(std::string_view text) {
  // The quoted text starts at offset 1 of the message, just past the opening quote.
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value",
                      QuotedText{1, text.size()});
}

// The general format: this many significant digits, positional from this power of ten up to
// below the digit count.
constexpr int SignificantDigits = 15;
constexpr int LeastPositionalExponent = -4;

}  // namespace

Extended StrToFloat(std::string_view text, const FormatSettings& settings) {
  for (const char c : text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and pass the
    // test.
    if (static_cast<unsigned char>(c) >= 0x80) Reject(text);
  }

  std::size_t pos = 0;
  const auto at = [&](char c) { return pos < text.size() && text[pos] == c; };
  const auto digit_at = [&] { return pos < text.size() && IsDigit(text[pos]); };

  while (at(' ')) ++pos;

  bool negative = false;
  if (at('+') || at('-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // The significant digits in order, without the separator, and how many followed it.
  std::string digits;
  std::size_t fraction_digits = 0;
  bool saw_mantissa = false;
  while (digit_at()) {
    digits += text[pos++];
    saw_mantissa = true;
  }
  if (at(settings.DecimalSeparator)) {
    ++pos;
    // A separator counts as a mantissa even without digits, so a lone one reads as zero, while
    // "E5" is rejected.
    saw_mantissa = true;
    while (digit_at()) {
      digits += text[pos++];
      ++fraction_digits;
    }
  }
  if (!saw_mantissa) Reject(text);

  std::int64_t exponent = 0;
  if (at('E') || at('e')) {
    ++pos;
    bool negative_exponent = false;
    if (at('+') || at('-')) {
      negative_exponent = text[pos] == '-';
      ++pos;
    }
    while (digit_at()) {
      // Bounds the exponent to four digits of value while still reading leading zeros.
      if (exponent >= 500) Reject(text);
      // The check before this step caps the value at 499 * 10 + 9 = 4999, so it cannot overflow.
      // No digits after the E leave the exponent at 0.
      exponent = exponent * 10 + (text[pos++] - '0');
    }
    if (negative_exponent) exponent = -exponent;
  }

  while (at(' ')) ++pos;
  if (pos != text.size()) Reject(text);

  // Zeros on either end carry no value; dropping the trailing ones moves the power of ten.
  const std::size_t first = digits.find_first_not_of('0');
  // Also taken when there are no digits at all; the sign survives as negative zero.
  if (first == std::string::npos) return Extended(negative ? -0.0 : 0.0);
  const std::size_t last = digits.find_last_not_of('0');
  // With a comma as separator, "12,50" gives digits 1250: one trailing zero adds 1 and two
  // fraction digits take off 2, leaving 125 * 10^-1.
  exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
  exponent -= static_cast<std::int64_t>(fraction_digits);
  const std::optional<ExtendedBits> value = DecimalToExtended(
      negative, std::string_view(digits).substr(first, last - first + 1), exponent);
  // A conversion without a result raises the same error as malformed text.
  if (!value) Reject(text);
  return Extended(*value);
}

std::string FloatToStr(Extended value, const FormatSettings& settings) {
  const ExtendedBits bits = value.Bits();
  if (bits.IsUnsupported()) throw EInvalidOp();
  if (bits.IsNaN()) return "NAN";
  if (bits.IsInfinity()) return bits.IsNegative() ? "-INF" : "INF";
  // Tested before the sign is looked at, so negative zero also prints as "0".
  if (bits.Significand == 0) return "0";

  const DecimalDigits decimal = ExtendedToDecimal(bits, SignificantDigits);
  std::string digits = decimal.Digits;
  const int exponent = decimal.Exponent;
  // At least one digit must remain, since the scientific branch reads digits[0].
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string result = bits.IsNegative() ? "-" : "";
  // The exponent is the first digit's power of ten: 10^15 prints as "1E15", 0.00001 as "1E-5".
  if (exponent >= SignificantDigits || exponent < LeastPositionalExponent) {
    result += digits[0];
    if (digits.size() > 1) {
      result += settings.DecimalSeparator;
      result.append(digits, 1);
    }
    result += 'E';
    result += std::to_string(exponent);
  } else if (exponent < 0) {
    result += '0';
    result += settings.DecimalSeparator;
    // Exponent -4 puts three zeros between the separator and the first digit, as in 0.0001.
    result.append(static_cast<std::size_t>(-exponent - 1), '0');
    result += digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    // For 1200 the digits are "12" and whole is 4, so two zeros are put back; 12.5 has whole 2 and
    // splits "125" after "12".
    if (digits.size() <= whole) {
      result += digits;
      result.append(whole - digits.size(), '0');
    } else {
      result.append(digits, 0, whole);
      result += settings.DecimalSeparator;
      result.append(digits, whole);
    }
  }
  return result;
}
