// Prints, one a line in UTF-8, the caption of the program's window and the texts of its
// controls, as another program on the desktop reads them; waits up to 20 s for the window.
// Used by scripts/check-packages.sh on the installed program under Wine.
// Usage: read_window.exe OUTPUT_FILE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t Caption[] = L"Розрахунок статистики (Расчет статистики)";
constexpr int WaitSteps = 200;
constexpr DWORD StepMilliseconds = 100;

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
  result.resize(size - 1);
  return result;
}

std::wstring TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM output) {
  std::fprintf(reinterpret_cast<FILE*>(output), "%s\n", Utf8(TextOf(child)).c_str());
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  HWND window = nullptr;
  for (int step = 0; step < WaitSteps && window == nullptr; ++step) {
    window = FindWindowW(nullptr, Caption);
    if (window == nullptr) Sleep(StepMilliseconds);
  }
  if (window == nullptr) return 1;
  FILE* output = _wfopen(argv[1], L"w");
  if (output == nullptr) return 2;
  std::fprintf(output, "%s\n", Utf8(TextOf(window)).c_str());
  EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(output));
  std::fclose(output);
  return 0;
}
