#include "controls/edit.h"

#include <algorithm>
#include <string>

#include "controls/form.h"
#include "controls/rules/field.h"
#include "controls/web/font.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

// A key that types a character: the key's name is one character (named keys are longer ASCII
// words), and no command modifier is held.
bool TypesCharacter(const val& event) {
  const std::string key = event["key"].as<std::string>();
  // UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
  const auto characters = std::count_if(key.begin(), key.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  });
  return characters == 1 && !event["ctrlKey"].as<bool>() && !event["altKey"].as<bool>() &&
         !event["metaKey"].as<bool>();
}

bool IsDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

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
  native.Listen("input", [this](val) { Notify(OnChange); });
  native.Listen("keydown", [input](val event) {
    if (input["dataset"]["numbersOnly"].isUndefined() || !TypesCharacter(event)) return;
    if (!IsDigit(event["key"].as<std::string>())) event.call<void>("preventDefault");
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
