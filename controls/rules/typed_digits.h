#pragma once

#include <string>
#include <string_view>

// What a digits-only field takes of a text typed into it at once. Some systems give a dead key
// and the key after it as one text: the accent and the digit ("´3", "'1"), or, where the two
// compose, the digit raised or lowered (dead ^ then 1 gives "¹", dead ˇ then 1 gives "₁"). The
// user pressed a digit and gets it: the digits stay, a raised or lowered one as the plain digit,
// and the accents go. A text with anything else in it, a letter, a blank or a sign, came from no
// dead key, and the field refuses it whole, as it refuses any other typed text but digits.
// Ex: TypedDigits("42") -> "42"; TypedDigits("´3") -> "3"; TypedDigits("¹") -> "1";
//     TypedDigits("¨") -> ""; TypedDigits("a3") -> "".
std::string TypedDigits(std::string_view text);
