#include "controls/application.h"

#include "controls/win32/native.h"
// After windows.h, which it needs.
#include <commctrl.h>

TApplication* Application = nullptr;

namespace {

// The executable's file name, without its folder.
std::string ExecutableName() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(length);
  return Narrow(path.substr(path.find_last_of(L"\\/") + 1));
}

// How the starter asked the program to show its window: maximised, minimised without
// activation, or else normally.
int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0) {
    switch (startup.wShowWindow) {
      case SW_SHOWMAXIMIZED:
        return SW_SHOWMAXIMIZED;
      case SW_SHOWMINNOACTIVE:
        return SW_SHOWMINNOACTIVE;
      default:
        break;
    }
  }
  return SW_SHOWNORMAL;
}

// Tab and Shift+Tab move the focus through the window's keyboard order.
bool MovesFocus(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  return MoveFocus(message.hwnd, GetKeyState(VK_SHIFT) >= 0);
}

}  // namespace

TApplication::TApplication(int& /*argc*/, char** /*argv*/) {
  Application = this;
  // The common controls of the version the manifest asks for, themed.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  title_ = ApplicationTitle(ExecutableName());
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

void TApplication::Initialize() {}

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    ShowWindow(main->Native().handle, StartupShowCommand());
    UpdateWindow(main->Native().handle);
  }
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Each turn of the loop is guarded as well as each message.
    Guard(this, [&] {
      if (MovesFocus(message)) return;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    });
  }
  return 0;
}

void TApplication::HandleException(TObject* sender, const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  if (OnException) {
    OnException(sender, error);
  } else {
    ShowException(error);
  }
}

// The box disables the window that owns it while it is open; closing it activates that window
// again, which gives the focus back to the control that had it.
void TApplication::ShowException(const std::exception& error) {
  MessageBoxW(GetActiveWindow(), Widen(ErrorReportText(error.what())).c_str(),
              Widen(title_).c_str(), MB_OK | MB_ICONERROR);
}

std::string ApplicationTitle(const std::string& file_name) {
  std::wstring stem = Widen(file_name);
  stem.resize(std::min(stem.find(L'.'), stem.size()));
  if (stem.size() > 1) CharLowerBuffW(stem.data() + 1, static_cast<DWORD>(stem.size() - 1));
  return Narrow(stem);
}

std::string ErrorReportText(const std::string& message) {
  // Any character beyond ASCII comes after the full stop too, and ends in such a byte.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}
