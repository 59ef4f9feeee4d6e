#pragma once

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"

// The calculator's window: three fields for the account's battles, current and desired
// percentage, the button that works out the battles to order, and the result.
class TForm1 : public TForm {
 public:
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit3;
  TLabel* Label1;
  TButton* Button1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label10;

  void Button1Click(TObject* Sender);
  void Edit2Change(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void Edit3Change(TObject* Sender);

  TForm1();
};

extern TForm1* Form1;
