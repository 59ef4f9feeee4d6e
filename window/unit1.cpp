#include "window/unit1.h"

#include <string>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "rtl/conversions.h"
#include "rtl/errors.h"
#include "rtl/extended.h"
#include "window/form1_looks.h"

TForm1* Form1 = nullptr;

namespace {

std::string NotReachedMessage() {
  const std::string cap = std::to_string(MaxOrderedBattles);
  return "Бажаний % не досягається за " + cap + " боїв (Желаемый % не достигается за " + cap +
         " боев)";
}

// The readiness rule: the button may be pressed only while all three fields hold some text, blanks
// included.
void ApplyReadinessRule(TForm1& form) {
  form.Button1->SetEnabled(!form.Edit1->Text().empty() && !form.Edit2->Text().empty() &&
                           !form.Edit3->Text().empty());
}

}  // namespace

// Every control is made with the window as its parent, which owns it and deletes it with itself.
TForm1::TForm1()
    : Edit1(new TEdit(this)),
      Edit2(new TEdit(this)),
      Edit3(new TEdit(this)),
      Label1(new TLabel(this)),
      Button1(new TButton(this)),
      Label2(new TLabel(this)),
      Label3(new TLabel(this)),
      Label4(new TLabel(this)),
      Label5(new TLabel(this)),
      Label6(new TLabel(this)),
      Label7(new TLabel(this)),
      Label8(new TLabel(this)),
      Label10(new TLabel(this)) {
  LayOutForm1(*this);
  Edit1->OnChange = NotifyEvent(this, &TForm1::Edit1Change);
  Edit2->OnChange = NotifyEvent(this, &TForm1::Edit2Change);
  Edit3->OnChange = NotifyEvent(this, &TForm1::Edit3Change);
  Button1->OnClick = NotifyEvent(this, &TForm1::Button1Click);
}

void TForm1::Edit1Change(TObject* /*Sender*/) { ApplyReadinessRule(*this); }

void TForm1::Edit2Change(TObject* /*Sender*/) { ApplyReadinessRule(*this); }

void TForm1::Edit3Change(TObject* /*Sender*/) { ApplyReadinessRule(*this); }

void TForm1::Button1Click(TObject* /*Sender*/) {
  Label1->SetCaption("");
  // Compared at the full precision the texts convert to.
  const Extended current = StrToFloat(Edit2->Text());
  const Extended desired = StrToFloat(Edit3->Text());
  if (!(current < desired)) {
    Edit3->SetText("");
    Edit2->SetText("");
    return;
  }
  // The projection takes the account as doubles, as it is stored.
  const double battles = StoreAsDouble(StrToFloat(Edit1->Text()));
  const double current_percent = StoreAsDouble(StrToFloat(Edit2->Text()));
  const double desired_percent = StoreAsDouble(StrToFloat(Edit3->Text()));
  const BattlesProjection projection =
      ProjectBattlesToOrder(battles, current_percent, desired_percent);
  // Running out of passes is no answer: showing the cap would pass a failure off as a count.
  if (!projection.Reached) throw Exception(NotReachedMessage());
  Label1->SetCaption(FloatToStr(projection.Battles));
}
