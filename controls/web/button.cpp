#include "controls/button.h"

#include <string>

#include "controls/form.h"
#include "controls/web/font.h"
#include "controls/web/keyboard_order.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

bool Plain(const val& event) {
  return !event["ctrlKey"].as<bool>() && !event["altKey"].as<bool>() &&
         !event["metaKey"].as<bool>() && !event["shiftKey"].as<bool>();
}

}  // namespace

// Pressed only by keys meant for it: Space, as the page presses buttons, or a plain Enter; the
// arrow keys move the focus along the keyboard order.
TButton::TButton(TForm* parent) : TControl(parent, MakeNative<TNativeControl>("button")) {
  TNativeControl& native = NativeOf(*this);
  val button = native.Element();
  button.set("type", std::string("button"));
  button.set("className", std::string("button"));
  native.Listen("click", [this](val) { Notify(OnClick); });
  native.Listen("keydown", [this, parent, button](val event) {
    const std::string key = event["key"].as<std::string>();
    if (key == "Enter") {
      event.call<void>("preventDefault");
      if (Plain(event)) button.call<void>("click");
    } else if (key == "ArrowLeft" || key == "ArrowUp" || key == "ArrowRight" ||
               key == "ArrowDown") {
      event.call<void>("preventDefault");
      const bool forward = key == "ArrowRight" || key == "ArrowDown";
      MoveFocus(*parent, this, forward);
    }
  });
}

std::string TButton::Caption() const { return ElementOf(*this)["textContent"].as<std::string>(); }

void TButton::SetCaption(const std::string& caption) {
  ElementOf(*this).set("textContent", caption);
}

// The text keeps the system's button colour, which the style sheet gives.
void TButton::SetFont(const TFont& font) { ElementOf(*this)["style"].set("font", CssFont(font)); }
