// The user's settings on Windows: the decimal separator of the user's default locale, as the
// regional settings state it.
#include <windows.h>

#include "rtl/format_settings.h"

FormatSettings ReadUserFormatSettings() {
  FormatSettings result{'.'};
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                      static_cast<int>(sizeof separator / sizeof separator[0])) > 0) {
    // Beyond ASCII it cannot be one char; the program then writes the ASCII point.
    if (separator[0] != 0 && separator[0] < 0x80) {
      result.DecimalSeparator = static_cast<char>(separator[0]);
    }
  }
  return result;
}
