#include "controls/label.h"

#include <gtest/gtest.h>

#include "controls/form.h"
#include "controls/test_input.h"
#include "tests/controls/win32/system_input.h"

namespace {

class LabelTest : public testing::Test {
 protected:
  LabelTest() {
    form.SetColor(clCream);
    label->SetFont({"Times New Roman", 17, false, false, clNavy, TFontCharset::Russian});
  }

  // The size of a text in the label's font.
  SIZE Extent(const wchar_t* text) const {
    HDC context = GetDC(HandleOf(*label));
    HGDIOBJ previous = SelectObject(
        context, reinterpret_cast<HFONT>(SendMessageW(HandleOf(*label), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, text, lstrlenW(text), &size);
    SelectObject(context, previous);
    ReleaseDC(HandleOf(*label), context);
    return size;
  }

  TForm form;
  TLabel* label = new TLabel(&form);
};

TEST_F(LabelTest, SizesItselfToItsCaptionAndAnEmptyOneToABlank) {
  EXPECT_EQ(label->Width(), Extent(L" ").cx);
  EXPECT_EQ(label->Height(), Extent(L" ").cy);
  label->SetCaption("Необхідно замовити ");
  EXPECT_EQ(label->Width(), Extent(L"Необхідно замовити ").cx);
  EXPECT_GT(label->Width(), Extent(L"Необхідно замовити").cx);
}

TEST_F(LabelTest, FontHasItsCharacterHeightAndCyrillicCharacterSet) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(HandleOf(*label), WM_GETFONT, 0, 0)), sizeof font,
             &font);
  EXPECT_EQ(font.lfHeight, -17);
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
}

// Drawn in the font's colour on the window's background, and letting the mouse through.
TEST_F(LabelTest, DrawsOnTheWindowsBackground) {
  HWND window = HandleOf(form);
  HDC context = GetDC(HandleOf(*label));
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                   reinterpret_cast<LPARAM>(HandleOf(*label))));
  EXPECT_EQ(GetTextColor(context), RGB(0, 0, 128));
  EXPECT_EQ(GetBkMode(context), TRANSPARENT);
  ReleaseDC(HandleOf(*label), context);
  LOGBRUSH fill{};
  GetObjectW(brush, sizeof fill, &fill);
  EXPECT_EQ(fill.lbColor, RGB(255, 251, 240));
  EXPECT_EQ(SendMessageW(HandleOf(*label), WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

}  // namespace
