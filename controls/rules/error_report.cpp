#include "controls/rules/error_report.h"

#include <string_view>

#include "controls/rules/code_points.h"
#include "rtl/errors.h"

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
constexpr std::string_view FirstStrongIsolate = "\xE2\x81\xA8";
constexpr std::string_view PopDirectionalIsolate = "\xE2\x81\xA9";

// Whether a character can turn the direction of the text around it: one of a right-to-left
// script, taken by block (the few neutral characters there are isolated all the same, which does
// no harm), or a direction mark, embedding, override or isolate.
bool TurnsDirection(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) ||    // Hebrew to Arabic Extended-A, U+061C included
         (c >= 0xFB1D && c <= 0xFDFF) ||    // Hebrew and Arabic presentation forms
         (c >= 0xFE70 && c <= 0xFEFE) ||    // Arabic presentation forms B
         (c >= 0x10800 && c <= 0x10FFF) ||  // the historic right-to-left scripts
         (c >= 0x1E800 && c <= 0x1EFFF) ||  // Mende Kikakui, Adlam, Arabic mathematics
         c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool MayReorder(std::string_view text) {
  CodePoints code_points(text);
  for (char32_t c = 0; code_points.Next(c);) {
    if (TurnsDirection(c)) return true;
  }
  return false;
}

}  // namespace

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
  const auto& quoted = exception->Quoted();
  if (quoted &&
      MayReorder(std::string_view(exception->Message()).substr(quoted->Start, quoted->Length))) {
    // The full stop goes after the message, so the quoted text is where the message has it.
    text.insert(quoted->Start + quoted->Length, PopDirectionalIsolate);
    text.insert(quoted->Start, FirstStrongIsolate);
  }
  return text;
}
