#include <gtest/gtest.h>

#include <string>

#include "tests/controls/test_input.h"
#include "tests/controls/win32/system_input.h"
#include "tests/window/win32/form1_corners.h"
#include "window/unit1.h"

namespace {

LOGFONTW FontOf(const TControl& control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(HandleOf(control), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  return font;
}

// The face the system draws a control's text in, for the font the control was given.
std::wstring DrawnFace(const TControl& control) {
  HDC context = GetDC(HandleOf(control));
  HGDIOBJ previous = SelectObject(
      context, reinterpret_cast<HFONT>(SendMessageW(HandleOf(control), WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE]{};
  GetTextFaceW(context, LF_FACESIZE, face);
  SelectObject(context, previous);
  ReleaseDC(HandleOf(control), context);
  return face;
}

class Form1LooksTest : public testing::Test {
 protected:
  Form1LooksTest() { EXPECT_TRUE(ShowActive(form)); }

  TForm1 form;
};

// With the fonts Windows has, "Tahoma" measures the text height the layout was made with, so
// nothing is scaled: the client area and every control's place are those of the layout.
TEST_F(Form1LooksTest, WindowAndControlsHaveTheirPlaces) {
  EXPECT_EQ(form.ClientWidth(), 615);
  EXPECT_EQ(form.ClientHeight(), 217);
  const Corner corners[] = {{12, 8},    {298, 8},   {471, 8},  {56, 36},  {288, 36},
                            {455, 36},  {-4, 72},   {294, 72}, {461, 72}, {8, 144},
                            {298, 148}, {502, 153}, {298, 170}};
  ExpectCorners(form, corners);
  // The fields' height follows the face standing in for their font.
  for (const TEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) EXPECT_EQ(edit->Width(), 121);
  EXPECT_EQ(form.Button1->Width(), 241);
  EXPECT_EQ(form.Button1->Height(), 51);
}

// Windows has no "Monotype Corsiva" of its own. Where it is missing, as in the Wine prefixes
// here, the controls draw in the Z003 face the executable carries, and measure as with Z003
// installed under that name; a face the system picked instead would be wider and cut the
// captions.
TEST_F(Form1LooksTest, ScriptFaceControlsDrawInTheFaceOrItsCarriedStandIn) {
  struct Case {
    const char* name;
    const TControl* control;
    int width, height;
  };
  const Case cases[] = {
      {"Label3", form.Label3, 229, 26}, {"Label2", form.Label2, 102, 26},
      {"Label4", form.Label4, 96, 26},  {"Edit1", form.Edit1, 121, 34},
      {"Label7", form.Label7, 268, 29}, {"Label6", form.Label6, 106, 29},
      {"Label8", form.Label8, 115, 29}, {"Button1", form.Button1, 241, 51},
      {"Label1", form.Label1, 7, 34},
  };
  for (const Case& c : cases) {
    const std::wstring face = DrawnFace(*c.control);
    EXPECT_TRUE(face == L"Monotype Corsiva" || face == L"Z003") << c.name;
    EXPECT_EQ(c.control->Width(), c.width) << c.name;
    EXPECT_EQ(c.control->Height(), c.height) << c.name;
  }
}

TEST_F(Form1LooksTest, WindowHasItsCaptionAndFrame) {
  EXPECT_EQ(form.Caption(), "Розрахунок статистики (Расчет статистики)");
  const LONG style = GetWindowLongW(HandleOf(form), GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(GetWindow(HandleOf(form), GW_OWNER), nullptr);
  EXPECT_EQ(FontOf(form).lfCharSet, DEFAULT_CHARSET);
}

// Digits only, centred, limited, in the bold italic field font with the Cyrillic character set.
TEST_F(Form1LooksTest, FieldsTakeDigitsCentredUpToTheirLimits) {
  struct Case {
    TEdit* TForm1::*edit;
    LRESULT limit;
  };
  for (const Case& c :
       {Case{&TForm1::Edit1, 6}, Case{&TForm1::Edit2, 3}, Case{&TForm1::Edit3, 3}}) {
    const TEdit& edit = *(form.*c.edit);
    const LONG style = GetWindowLongW(HandleOf(edit), GWL_STYLE);
    EXPECT_NE(style & ES_NUMBER, 0);
    EXPECT_NE(style & ES_CENTER, 0);
    EXPECT_NE(GetWindowLongW(HandleOf(edit), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(SendMessageW(HandleOf(edit), EM_GETLIMITTEXT, 0, 0), c.limit);
    const LOGFONTW font = FontOf(edit);
    EXPECT_LT(font.lfHeight, 0);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_EQ(edit.Height(), edit.AutoHeight());
  }
}

TEST_F(Form1LooksTest, ButtonIsAStandardDisabledPushButton) {
  const LONG style = GetWindowLongW(HandleOf(*form.Button1), GWL_STYLE);
  EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_FALSE(form.Button1->Enabled());
  EXPECT_EQ(form.Button1->Caption(), "Обрахувати (Обсчитать)");
}

TEST_F(Form1LooksTest, KeyboardOrderRunsThroughTheFieldsAndTheButton) {
  EXPECT_TRUE(form.Edit1->Focused());
  TypeKeys(*form.Edit1, "1\t2\t3\t");
  EXPECT_TRUE(form.Button1->Focused());
  TypeKeys(*form.Button1, "\t");
  EXPECT_TRUE(form.Edit1->Focused());
  PressKey(VK_TAB, {VK_SHIFT});
  EXPECT_TRUE(form.Button1->Focused());
}

}  // namespace
