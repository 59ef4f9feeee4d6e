#include "controls/application.h"

#include <string_view>

TApplication* Application = nullptr;

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
constexpr std::string_view FirstStrongIsolate = "\xE2\x81\xA8";
constexpr std::string_view PopDirectionalIsolate = "\xE2\x81\xA9";

}  // namespace

// Nothing is registered to run at this point; the call is the program's first step all the same.
void TApplication::Initialize() {}

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::HandleException(TObject* sender, const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  if (OnException) {
    OnException(sender, error);
  } else {
    ShowException(error);
  }
}

std::string ErrorReportText(const std::string& message) {
  // In UTF-8 every byte of a character beyond ASCII comes after the full stop, as the character
  // itself does.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string ErrorReportDisplayText(const std::exception& error) {
  const auto* exception = dynamic_cast<const Exception*>(&error);
  if (exception == nullptr) return ErrorReportText(error.what());
  std::string text = ErrorReportText(exception->Message());
  if (const auto& quoted = exception->Quoted()) {
    // The full stop goes after the message, so the quoted text is where the message has it.
    text.insert(quoted->Start + quoted->Length, PopDirectionalIsolate);
    text.insert(quoted->Start, FirstStrongIsolate);
  }
  return text;
}
