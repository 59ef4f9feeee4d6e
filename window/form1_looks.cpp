#include "window/form1_looks.h"

#include <utility>

#include "window/unit1.h"

namespace {

const TFont WindowFont{"Tahoma", 11};
// The controls' fonts ask for Cyrillic glyphs.
constexpr auto Cyrillic = TFontCharset::Russian;
const TFont UkrainianCaptionFont{"Monotype Corsiva", 21, false, true, clNavy, Cyrillic};
const TFont RussianCaptionFont{"Monotype Corsiva", 23, false, true, clBlack, Cyrillic};
const TFont FieldFont{"Monotype Corsiva", 21, true, true, clWindowText, Cyrillic};
const TFont ButtonFont{"Monotype Corsiva", 21, true, true, clRed, Cyrillic};
const TFont NoteFont{"Times New Roman", 17, false, false, clWindowText, Cyrillic};
const TFont ResultFont{"Monotype Corsiva", 27, true, true, clRed, Cyrillic};

struct LabelLook {
  TLabel* TForm1::*label;
  int left, top;
  const char* caption;
  const TFont& font;
};

// Labels size themselves to their captions; the trailing blanks are part of them.
const LabelLook Labels[] = {
    {&TForm1::Label3, 12, 8, "Кількість боїв на аккаунті   ", UkrainianCaptionFont},
    {&TForm1::Label2, 298, 8, "Поточний %", UkrainianCaptionFont},
    {&TForm1::Label4, 471, 8, "Бажаний %", UkrainianCaptionFont},
    {&TForm1::Label7, -4, 72, "Количество боев на аккаунте  ", RussianCaptionFont},
    {&TForm1::Label6, 294, 72, "Текущий %", RussianCaptionFont},
    {&TForm1::Label8, 461, 72, "Желаемый %", RussianCaptionFont},
    {&TForm1::Label10, 298, 148, "Необхідно замовити ", NoteFont},
    {&TForm1::Label1, 502, 153, "", ResultFont},
    {&TForm1::Label5, 298, 170, "Необходимо заказать", NoteFont},
};

struct FieldLook {
  TEdit* TForm1::*edit;
  int left, top;
  int max_length;
  // What a screen reader announces: the field's two captions.
  const char* accessible_name;
};

const FieldLook Fields[] = {
    {&TForm1::Edit1, 56, 36, 6, "Кількість боїв на аккаунті (Количество боев на аккаунте)"},
    {&TForm1::Edit2, 288, 36, 3, "Поточний % (Текущий %)"},
    {&TForm1::Edit3, 455, 36, 3, "Бажаний % (Желаемый %)"},
};

constexpr int FieldWidth = 121;

// The window font's text height the layout was made with; another height scales the window.
constexpr int DesignedTextHeight = 13;

}  // namespace

void LayOutForm1(TForm1& form) {
  form.SetCaption("Розрахунок статистики (Расчет статистики)");
  form.SetFont(WindowFont);
  form.SetColor(clCream);
  form.SetCursor(TCursor::crNoDrop);
  form.SetClientSize(615, 217);

  for (const LabelLook& look : Labels) {
    TLabel& label = *(form.*look.label);
    label.SetFont(look.font);
    label.SetCaption(look.caption);
    label.SetPosition(look.left, look.top);
  }
  for (const FieldLook& look : Fields) {
    TEdit& edit = *(form.*look.edit);
    edit.SetFont(FieldFont);
    edit.SetNumbersOnly(true);
    edit.SetMaxLength(look.max_length);
    edit.SetAlignment(TAlignment::taCenter);
    edit.SetTileBevel(true);
    edit.SetCursor(TCursor::crIBeam);
    edit.SetBounds(look.left, look.top, FieldWidth, edit.AutoHeight());
    edit.SetAccessibleName(look.accessible_name);
  }
  form.Button1->SetFont(ButtonFont);
  form.Button1->SetCaption("Обрахувати (Обсчитать)");
  form.Button1->SetBounds(8, 144, 241, 51);
  form.Button1->SetCursor(TCursor::crArrow);
  form.Button1->SetEnabled(false);

  // Screen readers read each field and the result with their two captions; the result's own
  // name is the number it shows.
  const std::pair<TLabel*, TControl*> captions[] = {
      {form.Label3, form.Edit1},   {form.Label7, form.Edit1},  {form.Label2, form.Edit2},
      {form.Label6, form.Edit2},   {form.Label4, form.Edit3},  {form.Label8, form.Edit3},
      {form.Label10, form.Label1}, {form.Label5, form.Label1},
  };
  for (const auto& [caption, control] : captions) caption->SetLabelFor(*control);
  form.Label1->SetAccessibleDescription("Результат");

  // The keyboard order; labels take no focus.
  form.SetTabOrder({form.Edit1, form.Edit2, form.Edit3, form.Button1});

  form.ScaleForScreen(DesignedTextHeight);
}
