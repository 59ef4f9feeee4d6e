#include "controls/web/typing_filter.h"

#include <algorithm>
#include <optional>

#include "controls/rules/typed_digits.h"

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

// What a digits-only field puts in place of the edit that the beforeinput or input event
// announces: nothing when it takes the edit as it is; the digits it keeps of a typed text
// otherwise, none when it refuses the edit whole.
std::optional<std::string> Replacement(const val& input, const val& event) {
  if (input["dataset"]["numbersOnly"].isUndefined() ||
      !TypesText(event["inputType"].as<std::string>())) {
    return std::nullopt;
  }
  const std::string text = InsertedText(event);
  std::string digits = TypedDigits(text);
  if (digits == text) return std::nullopt;
  return digits;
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
  replacement_ = Replacement(input_, event);
  // A typed text whose digits stay is let through and corrected once made, as the input event
  // that follows then tells the page of the change.
  if (replacement_ && replacement_->empty() && event["cancelable"].as<bool>()) {
    event.call<void>("preventDefault");
    replacement_.reset();
  }
}

bool TTypingFilter::After(const val& event) {
  if (!replacement_) replacement_ = Replacement(input_, event);
  if (replacement_) {
    Restore();
    PutDigits(*replacement_);
    composing_ = false;
  } else {
    composing_ = IsComposing(event);
  }
  if (!composing_) Keep();
  replacement_.reset();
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

void TTypingFilter::PutDigits(const std::string& digits) {
  // As many as the length limit leaves room for; a digit is one character of the field's count.
  const int limit = input_["maxLength"].as<int>();
  const int length = input_["value"]["length"].as<int>();
  const int room = limit < 0 ? static_cast<int>(digits.size())
                             : std::max(0, limit - (length - (selection_end_ - selection_start_)));
  if (room == 0) return;
  input_.call<void>("setRangeText", digits.substr(0, room), selection_start_, selection_end_,
                    std::string("end"));
}
