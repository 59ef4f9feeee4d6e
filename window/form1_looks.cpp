#include "window/form1_looks.h"

#include <QFont>

#include "window/unit1.h"

namespace {

// The faces the window was drawn with are Windows fonts; these stand in where they are missing.
// Z003 is the chancery italic closest to Monotype Corsiva, which has no metric clone.
void SubstituteMissingFonts() {
  QFont::insertSubstitution("Monotype Corsiva", "Z003");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Tahoma", "DejaVu Sans");
}

const TFont WindowFont{"Tahoma", 11};
const TFont UkrainianCaptionFont{"Monotype Corsiva", 21, false, true, clNavy};
const TFont RussianCaptionFont{"Monotype Corsiva", 23, false, true, clBlack};
const TFont FieldFont{"Monotype Corsiva", 21, true, true, clWindowText};
const TFont ButtonFont{"Monotype Corsiva", 21, true, true, clRed};
const TFont NoteFont{"Times New Roman", 17, false, false, clWindowText};
const TFont ResultFont{"Monotype Corsiva", 27, true, true, clRed};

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
  SubstituteMissingFonts();
  form.SetCaption("Розрахунок статистики (Расчет статистики)");
  form.SetFont(WindowFont);
  form.SetColor(clCream);
  form.SetCursor(TCursor::crNoDrop);
  form.SetClientSize(615, 217);

  for (const LabelLook& look : Labels) {
    TLabel& label = *(form.*look.label);
    label.SetFont(look.font);
    label.SetCaption(look.caption);
    label.move(look.left, look.top);
  }
  for (const FieldLook& look : Fields) {
    TEdit& edit = *(form.*look.edit);
    edit.SetFont(FieldFont);
    edit.SetNumbersOnly(true);
    edit.SetMaxLength(look.max_length);
    edit.setAlignment(Qt::AlignCenter);
    edit.SetTileBevel(true);
    edit.SetCursor(TCursor::crIBeam);
    edit.SetBounds(look.left, look.top, FieldWidth, edit.AutoHeight());
    edit.setAccessibleName(QString::fromUtf8(look.accessible_name));
  }
  form.Button1->SetFont(ButtonFont);
  form.Button1->SetCaption("Обрахувати (Обсчитать)");
  form.Button1->SetBounds(8, 144, 241, 51);
  form.Button1->SetCursor(TCursor::crArrow);
  form.Button1->SetEnabled(false);

  form.Label1->setAccessibleName(QStringLiteral("Необхідно замовити (Необходимо заказать)"));
  form.Label1->setAccessibleDescription(QStringLiteral("Результат"));

  // The keyboard order; labels take no focus.
  QWidget::setTabOrder(form.Edit1, form.Edit2);
  QWidget::setTabOrder(form.Edit2, form.Edit3);
  QWidget::setTabOrder(form.Edit3, form.Button1);

  form.ScaleForScreen(DesignedTextHeight);
}
