// The scaling of a window for a screen whose text height differs from the layout's, on every
// backend (the arithmetic: tests/controls/rules/scaling_test.cpp).
#include <gtest/gtest.h>

#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/native.h"

namespace {

class FormScaling : public testing::Test {
 protected:
  FormScaling() {
    form.SetFont({"Tahoma", 11});
    form.SetClientSize(615, 217);
    label->SetFont({"Times New Roman", 21});
    label->SetCaption("Caption");
    label->SetPosition(10, 20);
    edit->SetFont({"Times New Roman", 27});
    edit->SetTileBevel(true);
    edit->SetBounds(100, 40, 121, edit->AutoHeight());
  }

  TForm form;
  TLabel* label = new TLabel(&form);
  TEdit* edit = new TEdit(&form);
};

TEST_F(FormScaling, MatchingTextHeightScalesNothing) {
  const int label_width = label->Width();
  const int edit_height = edit->Height();
  form.ScaleForScreen(TextHeight(form));
  EXPECT_EQ(label->Left(), 10);
  EXPECT_EQ(label->Top(), 20);
  EXPECT_EQ(label->Width(), label_width);
  EXPECT_EQ(FontHeight(*label), 21);
  EXPECT_EQ(edit->Left(), 100);
  EXPECT_EQ(edit->Width(), 121);
  EXPECT_EQ(edit->Height(), edit_height);
  EXPECT_EQ(FontHeight(*edit), 27);
  EXPECT_EQ(form.ClientWidth(), 615);
  EXPECT_EQ(form.ClientHeight(), 217);
}

// Edges scale by the ratio of the text heights, so sizes follow from the scaled edges; fonts
// scale by their size in points (27 px, 20 pt, becomes 10 pt, 13 px), and labels and fields then
// fit their scaled fonts.
TEST_F(FormScaling, OtherTextHeightScalesEdgesFontsAndClientArea) {
  form.ScaleForScreen(TextHeight(form) * 2);
  EXPECT_EQ(label->Left(), 5);
  EXPECT_EQ(label->Top(), 10);
  EXPECT_EQ(FontHeight(*label), 11);
  auto* fitted = new TLabel(&form);
  fitted->SetFont({"Times New Roman", 11});
  fitted->SetCaption("Caption");
  EXPECT_EQ(label->Width(), fitted->Width());
  EXPECT_EQ(label->Height(), fitted->Height());
  EXPECT_EQ(FontHeight(*edit), 13);
  EXPECT_EQ(edit->Left(), 50);
  EXPECT_EQ(edit->Top(), 20);
  EXPECT_EQ(edit->Width(), 61);
  EXPECT_EQ(edit->Height(), edit->AutoHeight());
  EXPECT_EQ(form.ClientWidth(), 308);
  EXPECT_EQ(form.ClientHeight(), 109);
}

}  // namespace
