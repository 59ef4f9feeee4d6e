/*
 * Builds a one-line entry field on an HTML input whose typing goes through a filter. Focus,
 * composition and beforeinput events keep the filter informed, and the input event then asks it
 * whether to raise OnChange. Text set by the program goes straight to the element.
 */
#include "controls/edit.h"

#include <memory>
#include <string>

#include "controls/form.h"
#include "controls/rules/field.h"
#include "controls/web/font.h"
#include "controls/web/native_control.h"
#include "controls/web/typing_filter.h"

using emscripten::val;

TEdit::TEdit(TForm* parent) : TControl(parent, MakeNative<TNativeControl>("input")) {
  TNativeControl& native = NativeOf(*this);
  val input = native.Element();
  input.set("type", std::string("text"));
  input.set("className", std::string("edit"));
  // Phones show their digit keyboard for it.
  input.set("inputMode", std::string("numeric"));
  input.set("autocomplete", std::string("off"));
  // Taken from the field rule, so the border drawn agrees with the heights FieldHeight gives.
  input["style"].set("borderWidth", Pixels(FieldBorderWidth));
  // Makes FocusByKeyboard select the whole text.
  native.SelectOnEntry = true;
  // The listeners share this one filter, which lives as long as any of them holds it.
  auto filter = std::make_shared<TTypingFilter>(input);
  native.Listen("focus", [filter](val) { filter->Entered(); });
  for (const char* type : {"compositionstart", "compositionend"}) {
    native.Listen(type, [filter](val) { filter->CompositionBoundary(); });
  }
  native.Listen("beforeinput", [filter](val event) { filter->Before(event); });
  native.Listen("input", [this, filter](val event) {
    if (filter->After(event)) Notify(OnChange);
  });
}

std::string TEdit::Text() const { return ElementOf(*this)["value"].as<std::string>(); }

void TEdit::SetText(const std::string& text) {
  // Setting the same text again raises no OnChange, so a handler may set the text it was told of
  // without looping.
  if (Text() == text) return;
  // A value set by script fires no input event, so OnChange is raised here.
  ElementOf(*this).set("value", text);
  Notify(OnChange);
}

void TEdit::SetFont(const TFont& font) { ApplyFont(ElementOf(*this), font); }

void TEdit::SetAlignment(TAlignment alignment) {
  ElementOf(*this)["style"].set("textAlign",
                                std::string(alignment == TAlignment::taCenter ? "center" : "left"));
}

// The browser applies this limit to the user's typing, not to a value set through SetText.
void TEdit::SetMaxLength(int length) { ElementOf(*this).set("maxLength", length); }

void TEdit::SetTileBevel(bool tile_bevel) {
  tile_bevel_ = tile_bevel;
  // The style sheet draws the bevel in the padding.
  const val input = ElementOf(*this);
  input["classList"].call<void>("toggle", std::string("tile-bevel"), tile_bevel);
  input["style"].set("padding", Pixels(tile_bevel ? FieldBevelWidth : 0));
}

void TEdit::SetNumbersOnly(bool numbers_only) {
  val dataset = ElementOf(*this)["dataset"];
  if (numbers_only) {
    dataset.set("numbersOnly", std::string());
  } else {
    // The entry is removed, not set to false, because a dataset keeps strings and "false" would
    // still be present.
    dataset.delete_("numbersOnly");
  }
}
