/*
 * Keeps one shared copy that a refresh overwrites in place, so references handed out earlier see
 * the change.
 */
#include "rtl/format_settings.h"

namespace {

FormatSettings& Current() {
  static FormatSettings settings = ReadUserFormatSettings();
  return settings;
}

}  // namespace

const FormatSettings& UserFormatSettings() { return Current(); }

void RefreshUserFormatSettings() { Current() = ReadUserFormatSettings(); }
