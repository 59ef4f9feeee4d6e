#include <locale.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rtl/format_settings.h"

namespace {

void SetLocaleEnvironment(const std::string& name) { setenv("LC_ALL", name.c_str(), 1); }

// The separator is the environment locale's, and a refresh reads it again: the program's answer
// to the system reporting a change of settings.
TEST(UserFormatSettings, FollowTheLocaleWhenRefreshed) {
  const std::string pinned = std::getenv("LC_ALL");
  SetLocaleEnvironment("uk_UA.UTF-8");
  // A machine may lack the locale.
  const locale_t ukrainian = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (ukrainian == static_cast<locale_t>(nullptr)) {
    SetLocaleEnvironment(pinned);
    GTEST_SKIP() << "uk_UA.UTF-8 is not installed here";
  }
  freelocale(ukrainian);

  RefreshUserFormatSettings();
  EXPECT_EQ(UserFormatSettings().DecimalSeparator, ',');
  SetLocaleEnvironment(pinned);
  RefreshUserFormatSettings();
  EXPECT_EQ(UserFormatSettings().DecimalSeparator, '.');
}

}  // namespace
