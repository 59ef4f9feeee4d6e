#pragma once

// How numbers are written in texts: the user's choices, read from the system.
struct FormatSettings {
  char DecimalSeparator;
};

// The settings of the user's locale, read on first use and kept until refreshed.
const FormatSettings& UserFormatSettings();

// Reads the user's settings again, for when the system reports that they changed.
void RefreshUserFormatSettings();

// The user's settings as the system states them now; each platform reads them in its own way
// (rtl/platform/). A separator that is not one ASCII character reads as the full stop.
FormatSettings ReadUserFormatSettings();
