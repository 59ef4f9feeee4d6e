#include <gtest/gtest.h>

#include "controls/application.h"
#include "controls/form.h"
#include "rtl/errors.h"
#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"

namespace {

// While the box is open it disables the window that owns it; closed, it activates it again.
TEST(ShowException, ShowsAModalBoxOwnedByTheActiveWindow) {
  TForm form;
  ASSERT_TRUE(ShowActive(form));
  HWND owner = nullptr;
  bool owner_enabled = true;
  PostAction([&] {
    HWND box = GetActiveWindow();
    owner = GetWindow(box, GW_OWNER);
    owner_enabled = IsWindowEnabled(HandleOf(form)) != FALSE;
    SendKey(VK_RETURN);
  });
  Application->ShowException(EConvertError("'x' is not a valid floating point value"));
  EXPECT_EQ(owner, HandleOf(form));
  EXPECT_FALSE(owner_enabled);
  EXPECT_TRUE(IsWindowEnabled(HandleOf(form)));
  EXPECT_EQ(GetActiveWindow(), HandleOf(form));
}

}  // namespace
