#include "controls/button.h"

#include <string>

#include "controls/form.h"
#include "controls/keyboard_focus.h"
#include "controls/web/font.h"
#include "controls/web/keys.h"
#include "controls/web/native_control.h"

using emscripten::val;

// Pressed only by the keys the button's rule names (rules/keys.h); the page presses it on Space
// itself.
TButton::TButton(TForm* parent) : TControl(parent, MakeNative<TNativeControl>("button")) {
  TNativeControl& native = NativeOf(*this);
  val button = native.Element();
  button.set("type", "button");
  button.set("className", "button");
  native.Listen("click", [this](val) { Notify(OnClick); });
  native.Listen("keydown", [parent, button](val event) {
    const ButtonKeyAction action = ButtonKey(KeyOf(event), ModifiersOf(event));
    if (action == ButtonKeyAction::Native) return;
    event.call<void>("preventDefault");
    if (action == ButtonKeyAction::Press) {
      button.call<void>("click");
    } else if (action != ButtonKeyAction::Ignore) {
      MoveFocusAlongOrder(*parent, action == ButtonKeyAction::FocusNext);
    }
  });
}

std::string TButton::Caption() const { return ElementOf(*this)["textContent"].as<std::string>(); }

void TButton::SetCaption(const std::string& caption) {
  ElementOf(*this).set("textContent", caption);
}

// The text keeps the button-text colour, which the style sheet gives.
void TButton::SetFont(const TFont& font) { ApplyFace(ElementOf(*this), font); }
