// The scaling of a window for a screen whose text height differs from the layout's, written once
// in the control layer for every backend.
#include "controls/scaling.h"

#include <gtest/gtest.h>

#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/native.h"

namespace {

TEST(ScaleValue, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int value, numerator, denominator, scaled;
  };
  constexpr Case Cases[] = {
      {7, 13, 13, 7},
      {-4, 12, 13, -4},
      {18, 1, 4, 5},
      {-18, 1, 4, -5},
      {10, 1, 4, 3},
      {9, 1, 4, 2},
      {615, 16, 13, 757},
      {217, 16, 13, 267},
      {0, 12, 13, 0},
      {-18, -1, 4, 5},
      {2000000, 3000, 7, 857142857},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(ScaleValue(c.value, c.numerator, c.denominator), c.scaled)
        << c.value << " * " << c.numerator << " / " << c.denominator;
  }
}

TEST(FontHeightAtDensity, ConvertsFromNinetySixPixelsPerInch) {
  EXPECT_EQ(FontHeightAtDensity(11, 96), 11);
  EXPECT_EQ(FontHeightAtDensity(11, 120), 14);
  EXPECT_EQ(FontHeightAtDensity(11, 144), 17);
  EXPECT_EQ(FontHeightAtDensity(11, 192), 22);
}

// The window's font heights (11, 17, 21, 23 and 27 pixels: 8, 13, 16, 17 and 20 points) at the
// text heights 12, 16, 20 and 25 against the layout's 13. Scaling the pixels instead would give
// 10, 19 and 25 in the first row.
TEST(ScaleFontHeight, ScalesTheSizeInPointsRoundingEachStep) {
  constexpr int Heights[] = {11, 17, 21, 23, 27};
  struct Case {
    int measured;
    int scaled[5];
  };
  constexpr Case Cases[] = {
      {12, {9, 16, 20, 21, 24}},
      {16, {13, 21, 27, 28, 33}},
      {20, {16, 27, 33, 35, 41}},
      {25, {20, 33, 41, 44, 51}},
  };
  for (const Case& c : Cases) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ScaleFontHeight(Heights[i], c.measured, 13), c.scaled[i])
          << Heights[i] << " px at " << c.measured << "/13";
    }
  }
  for (const int height : Heights) EXPECT_EQ(ScaleFontHeight(height, 13, 13), height);
}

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
