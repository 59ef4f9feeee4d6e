#include "controls/label.h"

#include <string>

#include "controls/form.h"
#include "controls/web/font.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

int next_label = 1;

}  // namespace

// A span sized by its text on one line (the style sheet keeps its blanks and gives an empty one
// the width of a blank). It is no <label>: a click on it must not move the focus.
TLabel::TLabel(TForm* parent) : TControl(parent, MakeNative<TNativeControl>("span")) {
  val span = ElementOf(*this);
  span.set("className", "label");
  span.set("id", "label" + std::to_string(next_label++));
}

std::string TLabel::Caption() const { return ElementOf(*this)["textContent"].as<std::string>(); }

void TLabel::SetCaption(const std::string& caption) {
  ElementOf(*this).set("textContent", caption);
}

void TLabel::SetFont(const TFont& font) { ApplyFont(ElementOf(*this), font); }

// The page fits the span to its text by itself once it has no size of its own.
void TLabel::FitToCaption() {
  val style = ElementOf(*this)["style"];
  style.set("width", std::string());
  style.set("height", std::string());
}

void TLabel::SetLabelFor(TControl& control) {
  val target = ElementOf(control);
  const std::string attribute = "aria-labelledby";
  const val named_by = target.call<val>("getAttribute", attribute);
  const std::string id = ElementOf(*this)["id"].as<std::string>();
  target.call<void>("setAttribute", attribute,
                    named_by.isNull() ? id : named_by.as<std::string>() + " " + id);
  // A caption named by others is a result: screen readers hear of every change of it.
  if (target["className"].as<std::string>() == "label") {
    target.call<void>("setAttribute", std::string("role"), std::string("status"));
  }
}
