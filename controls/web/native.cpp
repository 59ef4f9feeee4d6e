#include "controls/native.h"

#include <emscripten/val.h>

#include <cctype>
#include <string>

#include "controls/rules/scaling.h"
#include "controls/web/font.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

// Where a control's font is set: a window's client area, the element itself otherwise.
val FontElement(const TControl& control) { return NativeOf(control).Client(); }

}  // namespace

// CSS pixels are the designed 96 per inch on every screen; a screen narrower than the window has
// its controls in one column (column_order.h).
int ScreenPixelsPerInch(const TControl& /*control*/) { return DesignedPixelsPerInch; }

int TextHeight(const TControl& control) { return TextHeight(FontElement(control)); }

int FontHeight(const TControl& control) {
  return val::global("parseInt")(FontElement(control)["style"]["fontSize"]).as<int>();
}

void SetFontHeight(TControl& control, int height) {
  FontElement(control)["style"].set("fontSize", Pixels(height));
}

void SetWindowFont(TForm& form, const TFont& font) { ApplyFont(NativeOf(form).Client(), font); }

// The browser lower-cases ASCII and every other script alike.
std::string LowerCase(const std::string& text) {
  return val(text).call<val>("toLowerCase").as<std::string>();
}
