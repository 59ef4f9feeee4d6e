#include "controls/rules/typed_digits.h"

#include <algorithm>
#include <iterator>

#include "controls/rules/code_points.h"

namespace {

// The digits 0 to 9 as superscripts and as subscripts.
constexpr char32_t Superscripts[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                     0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
constexpr char32_t FirstSubscript = 0x2080;

// What dead keys leave of their accent when the next key takes none: the spacing accents, ASCII's
// among them (as US-International's dead keys give them), and the combining marks.
constexpr char32_t SpacingAccents[] = {
    U'\'',  U'"', U'^', U'`', U'~',
    0x00A8,  // diaeresis
    0x00AF,  // macron
    0x00B0,  // ring, as some layouts give it
    0x00B4,  // acute
    0x00B8,  // cedilla
    0x02C7,  // caron
    0x02D8,  // breve
    0x02D9,  // dot above
    0x02DA,  // ring above
    0x02DB,  // ogonek
    0x02DD,  // double acute
};
constexpr char32_t FirstCombiningMark = 0x0300;
constexpr char32_t LastCombiningMark = 0x036F;

bool IsAccent(char32_t c) {
  return (c >= FirstCombiningMark && c <= LastCombiningMark) ||
         std::find(std::begin(SpacingAccents), std::end(SpacingAccents), c) !=
             std::end(SpacingAccents);
}

// The digit a character stands for, or 0 when it stands for none.
char DigitOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<char>(c);
  if (c >= FirstSubscript && c < FirstSubscript + 10) {
    return static_cast<char>('0' + (c - FirstSubscript));
  }
  const auto* superscript = std::find(std::begin(Superscripts), std::end(Superscripts), c);
  if (superscript != std::end(Superscripts)) {
    return static_cast<char>('0' + (superscript - std::begin(Superscripts)));
  }
  return 0;
}

}  // namespace

std::string TypedDigits(std::string_view text) {
  std::string digits;
  CodePoints characters(text);
  for (char32_t c; characters.Next(c);) {
    if (const char digit = DigitOf(c)) {
      digits += digit;
    } else if (!IsAccent(c)) {
      return {};
    }
  }
  return digits;
}
