#include "controls/edit.h"

#include <algorithm>
#include <memory>
#include <string>

#include "controls/form.h"
#include "controls/rules/field.h"
#include "controls/web/font.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

// Text that a user's edit puts into the field: typed on a keyboard, on a phone's on-screen
// keyboard, through an input method or picked from a suggestion. Pastes and drops are not typing,
// and deletions put in nothing.
bool TypesText(const std::string& input_type) {
  return input_type.rfind("insert", 0) == 0 && input_type != "insertFromPaste" &&
         input_type != "insertFromPasteAsQuotation" && input_type != "insertFromDrop";
}

std::string InsertedText(const val& event) {
  if (event["data"].isString()) return event["data"].as<std::string>();
  const val transfer = event["dataTransfer"];
  if (transfer.isNull() || transfer.isUndefined()) return {};
  return transfer.call<std::string>("getData", std::string("text/plain"));
}

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a digits-only field refuses the edit that the beforeinput or input event announces.
bool Refuses(const val& input, const val& event) {
  return !input["dataset"]["numbersOnly"].isUndefined() &&
         TypesText(event["inputType"].as<std::string>()) && !AllDigits(InsertedText(event));
}

// The digits-only rule for every way of typing. Each edit is judged by the text it inserts, and
// refused before it is made where the browser lets the page cancel it. An input method's
// composition cannot be cancelled, and some edits are announced only once made: those are undone,
// the field getting back its last accepted text and caret (its text before the composition).
struct TypingFilter {
  std::string kept;
  int caret = 0;
  bool composing = false;
  bool refused = false;

  void Keep(const val& input) {
    kept = input["value"].as<std::string>();
    caret = input["selectionStart"].as<int>();
  }

  void Restore(val input) const {
    input.set("value", kept);
    input.call<void>("setSelectionRange", caret, caret);
  }
};

}  // namespace

TEdit::TEdit(TForm* parent) : TControl(parent, MakeNative<TNativeControl>("input")) {
  TNativeControl& native = NativeOf(*this);
  val input = native.Element();
  input.set("type", std::string("text"));
  input.set("className", std::string("edit"));
  // Phones show their digit keyboard for it.
  input.set("inputMode", std::string("numeric"));
  input.set("autocomplete", std::string("off"));
  input["style"].set("borderWidth", Pixels(FieldBorderWidth));
  native.SelectOnEntry = true;
  auto filter = std::make_shared<TypingFilter>();
  native.Listen("compositionstart", [input, filter](val) {
    filter->Keep(input);
    filter->composing = true;
    filter->refused = false;
  });
  native.Listen("beforeinput", [input, filter](val event) {
    if (!filter->composing) filter->Keep(input);
    if (!Refuses(input, event)) return;
    if (event["cancelable"].as<bool>()) {
      event.call<void>("preventDefault");
    } else {
      filter->refused = true;
    }
  });
  native.Listen("input", [this, input, filter](val event) {
    if (filter->refused || Refuses(input, event)) {
      filter->Restore(input);
      filter->refused = filter->composing;
    } else if (!filter->composing) {
      filter->Keep(input);
    }
    Notify(OnChange);
  });
  native.Listen("compositionend", [this, input, filter](val) {
    filter->composing = false;
    if (!filter->refused) return;
    filter->refused = false;
    if (input["value"].as<std::string>() == filter->kept) return;
    filter->Restore(input);
    Notify(OnChange);
  });
}

std::string TEdit::Text() const { return ElementOf(*this)["value"].as<std::string>(); }

void TEdit::SetText(const std::string& text) {
  if (Text() == text) return;
  ElementOf(*this).set("value", text);
  Notify(OnChange);
}

void TEdit::SetFont(const TFont& font) { ApplyFont(ElementOf(*this), font); }

void TEdit::SetAlignment(TAlignment alignment) {
  ElementOf(*this)["style"].set("textAlign",
                                std::string(alignment == TAlignment::taCenter ? "center" : "left"));
}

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
    dataset.delete_("numbersOnly");
  }
}
