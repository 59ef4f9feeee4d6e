/*
 * Checks a window against the system's own answers: its client rectangle, and the pointer it sets
 * for itself and its controls. The fixture gives the form and two of the controls different
 * cursors, so each result shows whose cursor won. The label is given none and shows the form's.
 */
#include "controls/form.h"

#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"

namespace {

class FormTest : public testing::Test {
 protected:
  FormTest() {
    form.SetFont({"Tahoma", 11});
    form.SetCursor(TCursor::crNoDrop);
    form.SetClientSize(615, 217);
    form.SetTabOrder({edit, button});
    label->SetCaption("Caption");
    label->SetPosition(10, 20);
    edit->SetTileBevel(true);
    edit->SetCursor(TCursor::crIBeam);
    edit->SetBounds(100, 40, 121, edit->AutoHeight());
    button->SetCursor(TCursor::crArrow);
  }

  // The pointer the window shows over `control`, the mouse being there.
  HCURSOR PointerOver(const TControl& control) {
    // The message goes to the form, with the control under the mouse as its parameter. A disabled
    // control is reported with HTERROR in place of HTCLIENT. SendMessageW returns after handling,
    // so GetCursor already sees the result.
    SendMessageW(HandleOf(form), WM_SETCURSOR, reinterpret_cast<WPARAM>(HandleOf(control)),
                 MAKELPARAM(IsWindowEnabled(HandleOf(control)) ? HTCLIENT : HTERROR, WM_MOUSEMOVE));
    return GetCursor();
  }

  // Declared first because the controls below are constructed on it.
  TForm form;
  TLabel* label = new TLabel(&form);
  TEdit* edit = new TEdit(&form);
  TButton* button = new TButton(&form);
};

TEST_F(FormTest, ClientAreaHasTheGivenSize) {
  RECT client{};
  GetClientRect(HandleOf(form), &client);
  EXPECT_EQ(client.right, 615);
  EXPECT_EQ(client.bottom, 217);
}

TEST_F(FormTest, NoDropPointerOverTheWindowLabelsAndDisabledControls) {
  const HCURSOR no_drop = LoadCursorW(nullptr, IDC_NO);
  EXPECT_EQ(PointerOver(form), no_drop);
  EXPECT_EQ(PointerOver(*label), no_drop);
  EXPECT_EQ(PointerOver(*edit), LoadCursorW(nullptr, IDC_IBEAM));
  EXPECT_EQ(PointerOver(*button), LoadCursorW(nullptr, IDC_ARROW));
  button->SetEnabled(false);
  EXPECT_EQ(PointerOver(*button), no_drop);
}

}  // namespace
