// The user's settings in a browser: the decimal separator of the browser's language, as the
// language writes numbers (a comma for uk and ru). Outside a browser, the runtime's own language.
#include <emscripten.h>

#include "rtl/format_settings.h"

// The character between the digits of one and a half.
EM_JS(int, BattlesDecimalSeparator, (), {
  const language = globalThis.navigator ? globalThis.navigator.language : undefined;
  return new Intl.NumberFormat(language).format(1.5).charCodeAt(1);
});

FormatSettings ReadUserFormatSettings() {
  const int separator = BattlesDecimalSeparator();
  // A separator beyond ASCII cannot be one char; the program then writes the ASCII point.
  return {separator > 0 && separator < 0x80 ? static_cast<char>(separator) : '.'};
}
