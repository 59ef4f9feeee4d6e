#pragma once

// Test binaries choose their own environment, so that a test gives the same verdict whether ctest,
// a shell or an IDE starts it, in whatever locale.

// Runs the process in the locale a --locale=NAME argument names, or C.UTF-8 without one: LC_ALL
// in the environment (Qt and the runtime library read it from there) and in the C library. Takes
// the argument off the command line. Ends the process with a message when the machine lacks the
// locale, so that no test passes in a locale other than the one asked for.
void PinLocale(int& argc, char** argv);

// Sets an environment variable of this process unless it is set already.
void SetEnvironmentDefault(const char* name, const char* value);
