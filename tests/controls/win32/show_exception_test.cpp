#include <gtest/gtest.h>

#include <string>

#include "controls/application.h"
#include "controls/form.h"
#include "controls/test_input.h"
#include "controls/win32/text.h"
#include "rtl/errors.h"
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

TEST(ShowException, ShowsAModalBoxOwnedByTheActiveWindow) {
  TForm form;
  ASSERT_TRUE(ShowActive(form));
  std::wstring caption;
  BoxContents contents;
  HWND owner = nullptr;
  bool owner_enabled = true;
  PostAction([&] {
    HWND box = GetActiveWindow();
    caption = WindowText(box);
    EnumChildWindows(box, ReadBoxControl, reinterpret_cast<LPARAM>(&contents));
    owner = GetWindow(box, GW_OWNER);
    owner_enabled = IsWindowEnabled(HandleOf(form)) != FALSE;
    SendKey(VK_RETURN);
  });
  Application->ShowException(EConvertError("'x' is not a valid floating point value"));
  EXPECT_EQ(Narrow(caption), Application->Title());
  EXPECT_EQ(Narrow(contents.text), "'x' is not a valid floating point value.");
  EXPECT_EQ(contents.icon, LoadIconW(nullptr, IDI_ERROR));
  EXPECT_EQ(owner, HandleOf(form));
  EXPECT_FALSE(owner_enabled);
  EXPECT_TRUE(IsWindowEnabled(HandleOf(form)));
  EXPECT_EQ(GetActiveWindow(), HandleOf(form));
}

}  // namespace

namespace {

// The text the box shows for an error.
std::string BoxTextFor(const std::exception& error) {
  BoxContents contents;
  PostAction([&] {
    EnumChildWindows(GetActiveWindow(), ReadBoxControl, reinterpret_cast<LPARAM>(&contents));
    SendKey(VK_RETURN);
  });
  Application->ShowException(error);
  return Narrow(contents.text);
}

// Marks that isolate the quoted text's direction are drawn as boxes where the fonts lack them:
// they are there only when the text could reorder the message.
TEST(ShowException, IsolatesOnlyAQuotedTextBeyondAscii) {
  TForm form;
  ASSERT_TRUE(ShowActive(form));
  EXPECT_EQ(BoxTextFor(EConvertError("'4x' is bad", QuotedText{1, 2})), "'4x' is bad.");
  EXPECT_EQ(BoxTextFor(EConvertError("'\u202E5' is bad", QuotedText{1, 4})),
            "'\u2068\u202E5\u2069' is bad.");
}

}  // namespace
