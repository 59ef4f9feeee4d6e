/*
 * Settles the locale and environment variables of a test process. PinLocale first strips its
 * option from the arguments, then gives the environment and the C library the same locale name.
 */
#include "tests/support/test_environment.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

#ifdef _WIN32
// The Windows C library knows no UTF-8 variant of the C locale.
constexpr const char* DefaultLocale = "C";
#else
constexpr const char* DefaultLocale = "C.UTF-8";
#endif
constexpr std::string_view LocaleOption = "--locale=";

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

}  // namespace

void PinLocale(int& argc, char** argv) {
  const char* locale = DefaultLocale;
  int kept = 1;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument.starts_with(LocaleOption)) {
      // Points into the argument itself, so nothing is copied; when the option is repeated, the
      // last one wins.
      locale = argv[index] + LocaleOption.size();
    } else {
      // Compacts in place: kept never passes index, so no unread argument is overwritten.
      argv[kept++] = argv[index];
    }
  }
  argc = kept;
  // Keeps the argument list null-terminated at its new, possibly shorter length.
  argv[argc] = nullptr;

  SetEnvironment("LC_ALL", locale);
  if (std::setlocale(LC_ALL, locale) == nullptr) {
    std::fprintf(stderr,
                 "The locale %s is not on this machine (locale -a lists those that are); "
                 "scripts/install-deps.sh tests generates the ones the tests use.\n",
                 locale);
    std::exit(EXIT_FAILURE);
  }
}

void SetEnvironmentDefault(const char* name, const char* value) {
  if (std::getenv(name) == nullptr) SetEnvironment(name, value);
}
