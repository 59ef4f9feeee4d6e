#include "controls/application.h"

#include "controls/win32/message_loop.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"

// COM, after windows.h.
#include <objbase.h>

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

// How the starter asked for the window to be shown: maximised, minimised without activation, or
// otherwise normally; no other request is followed.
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

}  // namespace

// What the process needs before it makes a window: the themed common controls the manifest asks
// for, and COM for the accessibility properties.
class TApplication::Native {
 public:
  Native() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;
  ~Native() {
    if (com_) CoUninitialize();
  }

 private:
  bool com_;
};

TApplication::TApplication(int& /*argc*/, char** /*argv*/) {
  Application = this;
  native_.reset(new Native);
  title_ = ApplicationTitle(ExecutableName());
}

void TApplication::NativeDeleter::operator()(Native* native) const { delete native; }

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    ShowWindow(NativeOf(*main).Handle(), StartupShowCommand());
    UpdateWindow(NativeOf(*main).Handle());
  }
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Each turn of the loop is guarded, as each message is.
    Guard(this, [&] { HandleQueuedMessage(message); });
  }
  // The code the loop was told to end with: 0 when the main window closes.
  return static_cast<int>(message.wParam);
}

// The box disables the window that owns it while it is open; closed, it activates that window
// again, which gives the focus back to the control that had it.
void TApplication::ShowException(const std::exception& error) {
  MessageBoxW(GetActiveWindow(), Widen(ErrorReportDisplayText(error)).c_str(),
              Widen(title_).c_str(), MB_OK | MB_ICONERROR);
}
