#include "controls/application.h"

TApplication* Application = nullptr;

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
