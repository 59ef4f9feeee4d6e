#include "rtl/conversions.h"

#include "rtl/errors.h"

const FormatSettings& UserFormatSettings() {
  static const FormatSettings settings{'.'};
  return settings;
}

long double StrToFloat(std::string_view text, const FormatSettings&) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::string FloatToStr(long double, const FormatSettings&) { return {}; }
