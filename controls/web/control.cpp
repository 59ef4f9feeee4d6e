/*
 * Carries out the controls' common operations on the page elements behind them. Placement and
 * cursor are written as inline styles, while size, enabled state and focus are read back from the
 * page, so no copy here can fall out of step with it.
 */
#include "controls/control.h"

#include <string>

#include "controls/form.h"
#include "controls/native.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

// The offset properties give whole pixels as laid out, borders included, and 0 while the element
// has no box.
int Measured(const TNativeControl& native, const char* property) {
  return native.Element()[property].as<int>();
}

const char* CssCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crNoDrop:
      return "not-allowed";
    case TCursor::crIBeam:
      return "text";
    case TCursor::crArrow:
      break;
  }
  return "default";
}

}  // namespace

// Defined where TNativeControl is a complete type, as delete needs to run its destructor.
void TNativeDeleter::operator()(TNativeControl* native) const { delete native; }

// The element leaves the page with its native.
void AttachNative(TControl& control, TForm* parent) {
  // A window has no parent and puts its own frame into the page.
  if (parent != nullptr) NativeOf(*parent).Client().call<void>("append", ElementOf(control));
}

// A label's element is out of the page's own keyboard order.
bool TakesFocus(const TControl& control) {
  return control.Enabled() && ElementOf(control)["tabIndex"].as<int>() >= 0;
}

void FocusByKeyboard(TControl& control, bool /*forward*/) {
  const TNativeControl& native = NativeOf(control);
  native.Element().call<void>("focus");
  // Selecting belongs to entry by keyboard; SetFocus leaves the selection alone.
  if (native.SelectOnEntry) native.Element().call<void>("select");
}

void TControl::SetBounds(int left, int top, int width, int height) {
  SetPosition(left, top);
  val style = native_->Element()["style"];
  style.set("width", Pixels(width));
  style.set("height", Pixels(height));
}

// OrderForOneColumn reads these inline values back to order a narrow screen's column.
void TControl::SetPosition(int left, int top) {
  val style = native_->Element()["style"];
  style.set("left", Pixels(left));
  style.set("top", Pixels(top));
}

int TControl::Left() const { return Measured(*native_, "offsetLeft"); }
int TControl::Top() const { return Measured(*native_, "offsetTop"); }
int TControl::Width() const { return Measured(*native_, "offsetWidth"); }
int TControl::Height() const { return Measured(*native_, "offsetHeight"); }

// An element without the property, such as a window's div, gives undefined, which reads as false
// and so counts as enabled.
bool TControl::Enabled() const { return !native_->Element()["disabled"].as<bool>(); }

void TControl::SetEnabled(bool enabled) {
  // The focus goes to the window first, since a disabled element would keep key presses from the
  // window's Tab handling.
  if (!enabled && Focused() && parent_ != nullptr) ElementOf(*parent_).call<void>("focus");
  native_->Element().set("disabled", !enabled);
}

bool TControl::Focused() const { return Document()["activeElement"] == native_->Element(); }

void TControl::SetFocus() { native_->Element().call<void>("focus"); }

void TControl::SetCursor(TCursor cursor) {
  native_->Element()["style"].set("cursor", std::string(CssCursor(cursor)));
}

void TControl::SetAccessibleName(const std::string& name) {
  native_->Element().call<void>("setAttribute", std::string("aria-label"), name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  native_->Element().call<void>("setAttribute", std::string("aria-description"), description);
}
