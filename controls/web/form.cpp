#include "controls/form.h"

#include <string>

#include "controls/keyboard_focus.h"
#include "controls/web/column_order.h"
#include "controls/web/font.h"
#include "controls/web/keys.h"
#include "controls/web/native_control.h"
#include "rtl/format_settings.h"

using emscripten::val;

namespace {

// The program's icon, next to the page.
constexpr auto MainIconUrl = "mainicon.svg";

val CaptionOf(const TForm& form) { return ElementOf(form)["firstChild"]["lastChild"]; }

}  // namespace

// A frame with the caption bar over the client area. The frame itself takes the focus only from
// the program, when its focused control is disabled; a click on anything but an enabled field or
// button leaves the focus where it is. It is in the page from the start, hidden until shown: its
// controls are laid out, and so measured, before it is shown (the style sheet keeps a hidden
// window's layout).
TForm::TForm() : TControl(nullptr, MakeNative<TNativeControl>("div")) {
  TNativeControl& native = NativeOf(*this);
  val frame = native.Element();
  frame.set("className", "form");
  frame.set("tabIndex", -1);
  frame.set("hidden", true);
  frame.call<void>("setAttribute", std::string("role"), std::string("application"));
  val bar = Child(frame, "div", "caption-bar");
  val icon = Child(bar, "img", "icon");
  icon.set("src", std::string(MainIconUrl));
  icon.set("alt", std::string());
  val caption = Child(bar, "span", "caption");
  caption.set("id", "form-caption");
  frame.call<void>("setAttribute", std::string("aria-labelledby"), std::string("form-caption"));
  native.SetClient(Child(frame, "div", "client"));

  native.Listen("keydown", [this](val event) {
    const FocusStep step = TabStep(KeyOf(event), ModifiersOf(event));
    if (step == FocusStep::None) return;
    event.call<void>("preventDefault");
    MoveFocusAlongOrder(*this, step == FocusStep::Forward);
  });
  native.Listen("mousedown", [](val event) {
    const val target = event["target"];
    const std::string tag = target["tagName"].as<std::string>();
    const bool takes_focus = (tag == "INPUT" || tag == "BUTTON") && !target["disabled"].as<bool>();
    if (!takes_focus) event.call<void>("preventDefault");
  });
  const val window = val::global("window");
  // The page activated again: the browser gives the focus back to the control that had it;
  // with none, the first control is entered.
  native.Listen(window, "focus", [this](val) {
    if (!Visible()) return;
    const val active = Document()["activeElement"];
    if (active == Document()["body"] || active == ElementOf(*this)) {
      MoveFocusAlongOrder(*this, true);
    }
  });
  native.Listen(window, "languagechange", [](val) { RefreshUserFormatSettings(); });
  // The page's place for windows, else its body.
  const val screen = Document().call<val>("getElementById", std::string("screen"));
  (screen.isNull() ? Document()["body"] : screen).call<void>("append", frame);
}

std::string TForm::Caption() const { return CaptionOf(*this)["textContent"].as<std::string>(); }

void TForm::SetCaption(const std::string& caption) {
  CaptionOf(*this).set("textContent", caption);
  Document().set("title", caption);
}

void TForm::SetClientSize(int width, int height) {
  val style = NativeOf(*this).Client()["style"];
  style.set("width", Pixels(width));
  style.set("height", Pixels(height));
}

int TForm::ClientWidth() const { return NativeOf(*this).Client()["offsetWidth"].as<int>(); }

int TForm::ClientHeight() const { return NativeOf(*this).Client()["offsetHeight"].as<int>(); }

void TForm::SetColor(const TColor& color) {
  NativeOf(*this).Client()["style"].set("backgroundColor", CssColor(color));
}

// The controls are all placed by now: their places in a narrow screen's column follow from theirs.
void TForm::Show() {
  OrderForOneColumn(NativeOf(*this).Client());
  ElementOf(*this).set("hidden", false);
}

bool TForm::Visible() const { return !ElementOf(*this)["hidden"].as<bool>(); }

void TForm::Close() { ElementOf(*this).set("hidden", true); }
