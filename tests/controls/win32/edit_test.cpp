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
    edit->OnChange = [this](TObject*) { changes.push_back(edit->Text()); };
    EXPECT_TRUE(ShowActive(form));
  }

  LONG Style() const { return GetWindowLongW(HandleOf(*edit), GWL_STYLE); }

  TForm form;
  TEdit* edit = new TEdit(&form);
  std::vector<std::string> changes;
};

// The system's own filter: it refuses typed non-digits and lets pasted text through.
TEST_F(EditTest, NumbersOnlyIsTheSystemsFilter) {
  edit->SetNumbersOnly(true);
  EXPECT_NE(Style() & ES_NUMBER, 0);
  edit->SetNumbersOnly(false);
  EXPECT_EQ(Style() & ES_NUMBER, 0);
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
  edit->SetTileBevel(true);
  GetClientRect(HandleOf(*edit), &bevelled);
  EXPECT_EQ(bevelled.right, plain.right - 4);
  EXPECT_EQ(bevelled.bottom, plain.bottom - 4);
}

}  // namespace
