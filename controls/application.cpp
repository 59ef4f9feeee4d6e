#include "controls/application.h"

#include "controls/native.h"

TApplication* Application = nullptr;

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// The windows go first, while the backend they are drawn with is still there.
TApplication::~TApplication() {
  forms_.clear();
  native_.reset();
  Application = nullptr;
}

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

std::string ApplicationTitle(const std::string& file_name) {
  const std::string stem = file_name.substr(0, file_name.find('.'));
  // The first character is kept whole: its first byte and the continuation bytes after it.
  std::size_t first = stem.empty() ? 0 : 1;
  while (first < stem.size() && IsContinuationByte(stem[first])) ++first;
  return stem.substr(0, first) + LowerCase(stem.substr(first));
}
