#pragma once

#include <cstddef>
#include <string_view>

// The code points of a UTF-8 text, one at a time; a byte that starts no well-formed character
// stands for itself.
class CodePoints {
 public:
  explicit CodePoints(std::string_view text) : text_(text) {}

  bool Next(char32_t& code_point) {
    if (at_ >= text_.size()) return false;
    const auto lead = static_cast<unsigned char>(text_[at_]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    code_point = lead;
    if (length > 1 && at_ + length <= text_.size()) {
      char32_t decoded = lead & (0x7F >> length);
      bool well_formed = true;
      for (std::size_t i = 1; i < length; ++i) {
        well_formed = well_formed && IsContinuationByte(text_[at_ + i]);
        decoded = (decoded << 6) | (static_cast<unsigned char>(text_[at_ + i]) & 0x3F);
      }
      if (well_formed) {
        code_point = decoded;
        at_ += length;
        return true;
      }
    }
    ++at_;
    return true;
  }

 private:
  static bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};
