#include "controls/form.h"

#include "controls/edit.h"
#include "controls/label.h"
#include "controls/native.h"
#include "controls/rules/scaling.h"

TForm::~TForm() {
  // The controls go first, the last made first, while the window that holds them still exists.
  while (!controls_.empty()) delete controls_.back();
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) { tab_order_ = order; }

void TForm::SetFont(const TFont& font) {
  TFont on_screen = font;
  on_screen.Height = FontHeightAtDensity(font.Height, ScreenPixelsPerInch(*this));
  SetWindowFont(*this, on_screen);
}

void TForm::ScaleForScreen(int designed_text_height) {
  const int measured = TextHeight(*this);
  if (measured == designed_text_height) return;
  const auto scale = [&](int value) { return ScaleValue(value, measured, designed_text_height); };
  for (TControl* control : controls_) {
    // The edges are scaled, and the sizes follow from them.
    const int left = scale(control->Left());
    const int top = scale(control->Top());
    const int right = scale(control->Left() + control->Width());
    const int bottom = scale(control->Top() + control->Height());
    SetFontHeight(*control, ScaleFontHeight(FontHeight(*control), measured, designed_text_height));
    control->SetBounds(left, top, right - left, bottom - top);
    // Labels fit their captions in the scaled font, and fields their height to it.
    if (auto* label = dynamic_cast<TLabel*>(control)) label->FitToCaption();
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
      edit->SetBounds(left, top, right - left, edit->AutoHeight());
    }
  }
  SetClientSize(scale(ClientWidth()), scale(ClientHeight()));
}
