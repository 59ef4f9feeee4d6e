#include "controls/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/form.h"
#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"

namespace {

class EditTest : public testing::Test {
 protected:
  EditTest() {
    edit->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, edit);
      changes.push_back(edit->Text());
    };
    form.SetTabOrder({edit, other});
    EXPECT_TRUE(ShowActive(form));
  }

  LONG Style() const { return GetWindowLongW(HandleOf(*edit), GWL_STYLE); }

  // The selected part of the field's text, as first and past-the-last character.
  std::pair<DWORD, DWORD> Selection() const {
    DWORD start = 0, end = 0;
    SendMessageW(HandleOf(*edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  TForm form;
  TEdit* edit = new TEdit(&form);
  TEdit* other = new TEdit(&form);
  std::vector<std::string> changes;
};

TEST_F(EditTest, WritingATextNotifiesOnlyAChange) {
  edit->SetText("12");
  EXPECT_EQ(changes, std::vector<std::string>{"12"});
  edit->SetText("12");
  EXPECT_EQ(changes.size(), 1U);
  edit->SetText("");
  EXPECT_EQ(changes, (std::vector<std::string>{"12", ""}));
}

TEST_F(EditTest, NumbersOnlyRefusesTypedNonDigitsButNotPaste) {
  edit->SetNumbersOnly(true);
  edit->SetMaxLength(3);
  EXPECT_NE(Style() & ES_NUMBER, 0);
  TypeKeys(*edit, "1a -.,+e2");
  EXPECT_EQ(edit->Text(), "12");
  TypeKeys(*edit, "345");
  EXPECT_EQ(edit->Text(), "123");
  PasteText(*edit, "x5y7");
  EXPECT_EQ(edit->Text(), "x5y");
}

// The system takes the alignment only when it makes the control: the field is made again, with
// its text, limit, font and place.
TEST_F(EditTest, CentringKeepsTheFieldAsItWas) {
  edit->SetFont({"Tahoma", 21, true, true});
  edit->SetMaxLength(3);
  edit->SetBounds(10, 20, 121, 33);
  edit->SetText("42");
  changes.clear();
  edit->SetAlignment(TAlignment::taCenter);
  EXPECT_NE(Style() & ES_CENTER, 0);
  EXPECT_EQ(edit->Text(), "42");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(SendMessageW(HandleOf(*edit), EM_GETLIMITTEXT, 0, 0), 3);
  EXPECT_NE(SendMessageW(HandleOf(*edit), WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(edit->Left(), 10);
  EXPECT_EQ(edit->Top(), 20);
  EXPECT_EQ(edit->Width(), 121);
  edit->SetText("");
  TypeKeys(*edit, "7");
  EXPECT_EQ(changes, (std::vector<std::string>{"", "7"}));
}

// The etched frame sits inside the sunken border: the text area is 4 pixels narrower and lower.
TEST_F(EditTest, TileBevelNarrowsTheTextArea) {
  edit->SetBounds(0, 0, 121, 33);
  RECT plain{}, bevelled{};
  GetClientRect(HandleOf(*edit), &plain);
  const int plain_height = edit->AutoHeight();
  edit->SetTileBevel(true);
  GetClientRect(HandleOf(*edit), &bevelled);
  EXPECT_EQ(bevelled.right, plain.right - 4);
  EXPECT_EQ(bevelled.bottom, plain.bottom - 4);
  EXPECT_EQ(edit->AutoHeight(), plain_height + 4);
}

TEST_F(EditTest, EnteringByKeyboardSelectsTheText) {
  edit->SetText("123");
  other->SetFocus();
  PressKey(VK_TAB, {VK_SHIFT});
  ASSERT_TRUE(edit->Focused());
  EXPECT_EQ(Selection(), std::make_pair(DWORD{0}, DWORD{3}));
  SendMessageW(HandleOf(*edit), EM_SETSEL, 0, 0);
  other->SetFocus();
  edit->SetFocus();
  EXPECT_EQ(Selection().second - Selection().first, 0U);
}

}  // namespace
