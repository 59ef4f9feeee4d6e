#include "controls/web/typing_filter.h"

#include <algorithm>

using emscripten::val;

namespace {

// Text that a user's edit puts into the field by typing. Pastes and drops are not typing, and
// deletions put in nothing.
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

bool IsComposing(const val& event) { return event["isComposing"].isTrue(); }

}  // namespace

void TTypingFilter::Entered() {
  before_ = Value();
  composing_ = false;
  Keep();
}

void TTypingFilter::CompositionBoundary() {
  if (composing_) Keep();
  composing_ = false;
}

void TTypingFilter::Before(const val& event) {
  before_ = Value();
  // A composition's later steps give back the text from before its first.
  if (!composing_ || !IsComposing(event)) {
    composing_ = false;
    Keep();
  }
  refused_ = false;
  if (!Refuses(input_, event)) return;
  if (event["cancelable"].as<bool>()) {
    event.call<void>("preventDefault");
  } else {
    refused_ = true;
  }
}

bool TTypingFilter::After(const val& event) {
  if (refused_ || Refuses(input_, event)) {
    Restore();
    composing_ = false;
  } else {
    composing_ = IsComposing(event);
    if (!composing_) Keep();
  }
  refused_ = false;
  const std::string text = Value();
  const bool changed = text != before_;
  before_ = text;
  return changed;
}

std::string TTypingFilter::Value() const { return input_["value"].as<std::string>(); }

void TTypingFilter::Keep() {
  kept_ = Value();
  selection_start_ = input_["selectionStart"].as<int>();
  selection_end_ = input_["selectionEnd"].as<int>();
}

void TTypingFilter::Restore() {
  input_.set("value", kept_);
  input_.call<void>("setSelectionRange", selection_start_, selection_end_);
}
