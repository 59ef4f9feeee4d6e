#include "tests/controls/shown_box.h"

#include <gtest/gtest.h>

#include "controls/application.h"
#include "controls/form.h"
#include "controls/win32/text.h"
#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"

namespace {

// What a message box shows: its text and its icon, each a static control.
struct BoxContents {
  std::wstring text;
  HICON icon = nullptr;
};

BOOL CALLBACK ReadBoxControl(HWND control, LPARAM contents_address) {
  auto& contents = *reinterpret_cast<BoxContents*>(contents_address);
  wchar_t class_name[16]{};
  GetClassNameW(control, class_name, 16);
  if (lstrcmpiW(class_name, L"Static") != 0) return TRUE;
  if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
    contents.icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
  } else {
    contents.text += WindowText(control);
  }
  return TRUE;
}

}  // namespace

// A screen reader reads the static control's text, and Ctrl+C copies it.
ShownBox ReadErrorBox(const std::function<void()>& raise) {
  std::wstring caption;
  BoxContents contents;
  PostAction([&] {
    HWND box = GetActiveWindow();
    caption = WindowText(box);
    EnumChildWindows(box, ReadBoxControl, reinterpret_cast<LPARAM>(&contents));
    SendKey(VK_RETURN);
  });
  raise();
  const std::string text = Narrow(contents.text);
  return {Narrow(caption), text, text, contents.icon == LoadIconW(nullptr, IDI_ERROR)};
}

ShownBox ShowErrorReport(const std::exception& error) {
  TForm form;
  EXPECT_TRUE(ShowActive(form));
  return ReadErrorBox([&] { Application->ShowException(error); });
}

// The box gives the activation back before it returns.
bool IsActive(TForm& form) { return GetActiveWindow() == HandleOf(form); }
