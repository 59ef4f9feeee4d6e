// The user's settings in a browser: the decimal separator of the browser's language, as the
// language writes numbers (a comma for uk and ru). Outside a browser, the runtime's own language.
#include <emscripten.h>

#include "rtl/format_settings.h"

// The character between the digits of one and a half. A language the engine cannot name a locale
// for (WebKit reports "C" where the system sets none) falls back to the runtime's own.
EM_JS(int, BattlesDecimalSeparator, (), {
  const language = globalThis.navigator ? globalThis.navigator.language : undefined;
  let format;
  try {
    format = new Intl.NumberFormat(language);
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    format = new Intl.NumberFormat();
  }
  return format.format(1.5).charCodeAt(1);
});

FormatSettings ReadUserFormatSettings() {
  const int separator = BattlesDecimalSeparator();
  // A separator beyond ASCII cannot be one char; the program then writes the ASCII point.
  return {separator > 0 && separator < 0x80 ? static_cast<char>(separator) : '.'};
}
