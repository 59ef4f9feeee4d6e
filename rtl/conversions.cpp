#include "rtl/conversions.h"

#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rtl/errors.h"

const FormatSettings& UserFormatSettings() {
  static const FormatSettings settings = [] {
    FormatSettings result{'.'};
    // "" names the locale the environment chooses; it may name one this machine lacks.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user != static_cast<locale_t>(nullptr)) {
      const unsigned char first = static_cast<unsigned char>(*nl_langinfo_l(RADIXCHAR, user));
      // A multi-byte separator cannot be one char; the program then writes the ASCII point.
      if (first != 0 && first < 0x80) result.DecimalSeparator = static_cast<char>(first);
      freelocale(user);
    }
    return result;
  }();
  return settings;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Reject(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value",
                      QuotedText{1, text.size()});
}

// Converts sign, digits and a power of ten with the C library, which rounds correctly to the
// extended format. The caller's record of floating-point faults is kept as it was: a rejected
// text must not leave an overflow behind for the next arithmetic check to report.
long double ConvertDecimal(bool negative, const std::string& digits, long long exponent,
                           std::string_view text) {
  std::string canonical = negative ? "-" : "";
  canonical += digits;
  canonical += 'e';
  canonical += std::to_string(exponent);

  std::fexcept_t saved;
  std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
  errno = 0;
  char* end = nullptr;
  // No decimal point in the canonical form, so the C locale's choice of one does not matter.
  const long double value = std::strtold(canonical.c_str(), &end);
  const bool overflow = errno == ERANGE && std::isinf(value);
  std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
  if (overflow || end != canonical.c_str() + canonical.size()) Reject(text);
  return value;
}

}  // namespace

long double StrToFloat(std::string_view text, const FormatSettings& settings) {
  for (const char c : text) {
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
    saw_mantissa = true;
    while (digit_at()) {
      digits += text[pos++];
      ++fraction_digits;
    }
  }
  if (!saw_mantissa) Reject(text);

  long long exponent = 0;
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
      exponent = exponent * 10 + (text[pos++] - '0');
    }
    if (negative_exponent) exponent = -exponent;
  }

  while (at(' ')) ++pos;
  if (pos != text.size()) Reject(text);

  // Zeros on either end carry no value; dropping the trailing ones moves the power of ten.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0L : 0.0L;
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long long>(digits.size() - 1 - last);
  exponent -= static_cast<long long>(fraction_digits);
  return ConvertDecimal(negative, digits.substr(first, last - first + 1), exponent, text);
}

std::string FloatToStr(long double value, const FormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // The C library rounds the exact binary value to 15 digits, half to even: "d.ddd…e±X".
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14Le", std::fabs(value));
  const char* mark = std::strchr(buffer, 'e');
  const int exponent = std::atoi(mark + 1);
  std::string digits;
  for (const char* p = buffer; p != mark; ++p) {
    if (IsDigit(*p)) digits += *p;
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string result = value < 0 ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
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
    result.append(static_cast<std::size_t>(-exponent - 1), '0');
    result += digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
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
