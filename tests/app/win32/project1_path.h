#pragma once

#include <windows.h>

#include <string>

// Project1.exe's path, from the folder of this test's executable.
inline std::wstring Project1Path() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  path.erase(path.find_last_of(L"\\/") + 1);
  for (const char* c = BATTLES_PROJECT1_PATH; *c != '\0'; ++c) {
    path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  }
  return path;
}
