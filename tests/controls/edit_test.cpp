// The entry field on every backend: its change notifications, its filter and limit, its height,
// and what entering it selects.
#include "controls/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/form.h"
#include "controls/native.h"
#include "controls/rules/field.h"
#include "tests/controls/test_input.h"

namespace {

class EditTest : public testing::Test {
 protected:
  EditTest() {
    edit->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, edit);
      changes.push_back(edit->Text());
    };
    EXPECT_TRUE(ShowActive(form));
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

TEST_F(EditTest, TypingNotifiesEachChange) {
  TypeKeys(*edit, "48\b");
  EXPECT_EQ(changes, (std::vector<std::string>{"4", "48", "4"}));
}

TEST_F(EditTest, NumbersOnlyIgnoresTypedNonDigitsButNotPaste) {
  edit->SetNumbersOnly(true);
  edit->SetMaxLength(3);
  TypeKeys(*edit, "1a -.,+e2");
  EXPECT_EQ(edit->Text(), "12");
  TypeKeys(*edit, "345");
  EXPECT_EQ(edit->Text(), "123");
  PasteText(*edit, "x5y7");
  EXPECT_EQ(edit->Text(), "x5y");
}

// The bevel counts only when the field has one: two pixels more on each side.
TEST_F(EditTest, AutoHeightFitsTheFontInsideTheFrame) {
  edit->SetFont({"Tahoma", 21});
  EXPECT_EQ(edit->AutoHeight(), TextHeight(*edit) + 2 * FieldBorderWidth);
  edit->SetTileBevel(true);
  EXPECT_EQ(edit->AutoHeight(), TextHeight(*edit) + 2 * (FieldBorderWidth + FieldBevelWidth));
  edit->SetTileBevel(false);
  EXPECT_EQ(edit->AutoHeight(), TextHeight(*edit) + 2 * FieldBorderWidth);
}

// Tab and Shift+Tab select the whole text, so what is typed replaces it.
TEST_F(EditTest, EnteringByKeyboardSelectsTheText) {
  edit->SetText("123");
  TypeKeys(*other, "\t");
  ASSERT_TRUE(edit->Focused());
  TypeKeys(*edit, "4");
  EXPECT_EQ(edit->Text(), "4");
  edit->SetText("123");
  other->SetFocus();
  PressKey(Key::Tab, {.Shift = true});
  ASSERT_TRUE(edit->Focused());
  TypeKeys(*edit, "5");
  EXPECT_EQ(edit->Text(), "5");
}

// Focus given by the program leaves the caret where it was: typing goes on after the text.
TEST_F(EditTest, FocusGivenByTheProgramKeepsTheText) {
  TypeKeys(*edit, "48");
  other->SetFocus();
  edit->SetFocus();
  ASSERT_TRUE(edit->Focused());
  TypeKeys(*edit, "5");
  EXPECT_EQ(edit->Text(), "485");
}

}  // namespace
