// The user's settings on POSIX systems: the locale the environment names for LC_NUMERIC.
#include <langinfo.h>
#include <locale.h>

#include "rtl/format_settings.h"

FormatSettings ReadUserFormatSettings() {
  FormatSettings result{'.'};
  // "" names the locale the environment chooses; it may name one this machine lacks.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user != static_cast<locale_t>(nullptr)) {
    // Read under uselocale rather than with nl_langinfo_l: a statically linked glibc's
    // nl_langinfo_l answers from the thread's current locale, whichever locale it is given.
    const locale_t previous = uselocale(user);
    const unsigned char first = static_cast<unsigned char>(*nl_langinfo(RADIXCHAR));
    uselocale(previous);
    // A multi-byte separator cannot be one char; the program then writes the ASCII point.
    if (first != 0 && first < 0x80) result.DecimalSeparator = static_cast<char>(first);
    freelocale(user);
  }
  return result;
}
