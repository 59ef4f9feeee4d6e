#include "controls/rules/typed_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Typed {
  const char* text;
  // What the field takes of it.
  const char* digits;
};

TEST(TypedDigits, KeepDigitsWhereTheRestIsADeadKeysAccent) {
  const Typed cases[] = {
      {"", ""},
      {"0123456789", "0123456789"},
      // The accents dead keys leave, spacing and combining, before or after the digit.
      {"´3", "3"},
      {"'1", "1"},
      {"\"2", "2"},
      {"^4`5~6", "456"},
      {"¨7¯°¸", "7"},
      {"ˇ˘˙˚˛˝8", "8"},
      {"9\u0301\u0300\u036F", "9"},
      {"´¨", ""},
      // Raised and lowered digits, as a dead key composes them with the digit.
      {"⁰¹²³⁴⁵⁶⁷⁸⁹", "0123456789"},
      {"₀₁₂₃₄₅₆₇₈₉", "0123456789"},
      // Anything else refuses the whole text.
      {"a3", ""},
      {"´a", ""},
      {"´ 3", ""},
      {"-3", ""},
      {"3.5", ""},
      {"٣", ""},       // Arabic-Indic three
      {"３", ""},      // fullwidth three
      {"½", ""},       // one half
      {"3´\x80", ""},  // a byte that starts no character
  };
  for (const Typed& typed : cases) {
    EXPECT_EQ(TypedDigits(typed.text), typed.digits) << typed.text;
  }
}

}  // namespace
