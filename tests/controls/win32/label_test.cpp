/*
 * Checks a label's size, font, colours and drawn pixels through its native window. Expected sizes
 * come from measuring text in the label's own font, so they hold whatever face the system picks.
 * The drawing test compares two pictures, one of text drawn directly and one copied from the
 * window, by their rightmost red column.
 */
#include "controls/label.h"

#include <gtest/gtest.h>

#include "controls/form.h"
#include "tests/controls/test_input.h"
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
    // A fresh context holds the system's default font, so the label's must be selected before
    // measuring; the old one goes back before the release.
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
  // The caption's trailing blank counts towards the width.
  EXPECT_GT(label->Width(), Extent(L"Необхідно замовити").cx);
}

TEST_F(LabelTest, FontHasItsCharacterHeightAndCyrillicCharacterSet) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(HandleOf(*label), WM_GETFONT, 0, 0)), sizeof font,
             &font);
  // A negative height asks for the character height, 17 pixels, without the internal leading a
  // positive one would include.
  EXPECT_EQ(font.lfHeight, -17);
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
}

// Drawn in the font's colour on the window's background, and letting the mouse through.
TEST_F(LabelTest, DrawsOnTheWindowsBackground) {
  HWND window = HandleOf(form);
  HDC context = GetDC(HandleOf(*label));
  // The window answers with the background brush and sets the text colour and mode on the context,
  // so both are read before it is released.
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

// A copy of `size` pixels of `source` from (left, top), held in a memory context of its own.
class Picture {
 public:
  Picture(HDC source, int left, int top, SIZE size) : size_(size) {
    context_ = CreateCompatibleDC(source);
    bitmap_ = CreateCompatibleBitmap(source, size.cx, size.cy);
    previous_ = SelectObject(context_, bitmap_);
    BitBlt(context_, 0, 0, size.cx, size.cy, source, left, top, SRCCOPY);
  }
  // The picture owns its context and bitmap; a copy would delete them twice.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() {
    // A bitmap can't be deleted while selected, so the old one is put back first.
    SelectObject(context_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(context_);
  }

  HDC Context() const { return context_; }

  // The rightmost column of red ink, or -1.
  int RightmostInk() const {
    for (int x = size_.cx - 1; x >= 0; --x) {
      for (int y = 0; y < size_.cy; ++y) {
        const COLORREF pixel = GetPixel(context_, x, y);
        // Red less green is 255 for pure red, 0 for white and 4 for the cream (255, 251, 240), so
        // neither background counts as ink, nor do faint smoothed edges.
        if (GetRValue(pixel) - GetGValue(pixel) > 96) return x;
      }
    }
    return -1;
  }

 private:
  SIZE size_;
  HDC context_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

// An italic caption's last glyph leans past its advance: the label draws all of its ink, as the
// text drawn on its own shows it, while its width stays the advance.
TEST_F(LabelTest, DrawsTheLastGlyphWhole) {
  form.SetClientSize(300, 100);
  label->SetFont({"Monotype Corsiva", 27, true, true, clRed, TFontCharset::Russian});
  label->SetCaption("71429");
  label->SetPosition(10, 20);
  EXPECT_EQ(label->Width(), Extent(L"71429").cx);
  ASSERT_TRUE(ShowActive(form));
  // Paints the window and its children before returning, so the pixels are there to copy.
  RedrawWindow(HandleOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

  // The 40 extra pixels leave room for ink beyond the label's right edge.
  const SIZE room{label->Width() + 40, label->Height()};
  HDC screen = GetDC(nullptr);
  // The screen only supplies a colour format; the copied pixels are painted over with white.
  Picture alone(screen, 0, 0, room);
  ReleaseDC(nullptr, screen);
  const RECT all{0, 0, room.cx, room.cy};
  FillRect(alone.Context(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(alone.Context(),
               reinterpret_cast<HFONT>(SendMessageW(HandleOf(*label), WM_GETFONT, 0, 0)));
  SetTextColor(alone.Context(), RGB(255, 0, 0));
  SetBkMode(alone.Context(), TRANSPARENT);
  TextOutW(alone.Context(), 0, 0, L"71429", 5);
  const int ink = alone.RightmostInk();
  // Columns count from 0, so ink at Width() is already one pixel past the advance.
  ASSERT_GE(ink, label->Width()) << "the face has no overhang here";

  HDC window = GetDC(HandleOf(form));
  // Copied from the label's position, so its columns match those of the text drawn at 0.
  const Picture drawn(window, 10, 20, room);
  ReleaseDC(HandleOf(form), window);
  EXPECT_EQ(drawn.RightmostInk(), ink);
}

}  // namespace
