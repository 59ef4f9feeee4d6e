#include <emscripten.h>
#include <gtest/gtest.h>

#include "rtl/format_settings.h"

// The browser's language as a page sees it (none: the runtime's own); a refresh reads it again,
// as on its change event.
EM_JS(void, SetBrowserLanguage, (const char* language), {
  if (language) {
    globalThis.navigator = {language : UTF8ToString(language)};
  } else {
    delete globalThis.navigator;
  }
});

namespace {

TEST(UserFormatSettings, FollowTheBrowserLanguageWhenRefreshed) {
  struct Case {
    const char* language;
    char separator;
  };
  const Case cases[] = {
      {"uk", ','},
      {"ru-RU", ','},
      {"de-DE", ','},
      {"en-US", '.'},
      {"ja", '.'},
      // Arabic writes U+066B, which is no ASCII character.
      {"ar-EG", '.'},
  };
  for (const Case& c : cases) {
    SetBrowserLanguage(c.language);
    RefreshUserFormatSettings();
    EXPECT_EQ(UserFormatSettings().DecimalSeparator, c.separator) << c.language;
  }
  SetBrowserLanguage(nullptr);
  RefreshUserFormatSettings();
}

TEST(UserFormatSettings, ALanguageWithoutALocaleReadsAsNoLanguage) {
  SetBrowserLanguage(nullptr);
  RefreshUserFormatSettings();
  const char runtime_separator = UserFormatSettings().DecimalSeparator;
  // WebKit's language where the system sets none.
  SetBrowserLanguage("C");
  RefreshUserFormatSettings();
  EXPECT_EQ(UserFormatSettings().DecimalSeparator, runtime_separator);
  SetBrowserLanguage(nullptr);
  RefreshUserFormatSettings();
}

}  // namespace
