#include "rtl/conversions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "rtl/errors.h"
#include "rtl/extended_bits.h"
#include "rtl/uint128.h"
#include "tests/rtl/show.h"

namespace {

const FormatSettings Point{'.'};
const FormatSettings Comma{','};

constexpr std::uint64_t Top = 0x8000000000000000;
constexpr ExtendedBits Largest{0x7FFE, 0xFFFFFFFFFFFFFFFF};
constexpr ExtendedBits SmallestNormal{0x0001, Top};
constexpr ExtendedBits SmallestDenormal{0x0000, 1};
constexpr ExtendedBits Infinity{0x7FFF, Top};
constexpr ExtendedBits MinusInfinity{0xFFFF, Top};
constexpr ExtendedBits QuietNaN{0x7FFF, 0xC000000000000000};

ExtendedBits Negated(ExtendedBits x) {
  return {static_cast<std::uint16_t>(x.SignExponent ^ ExtendedSignBit), x.Significand};
}

// An extended value, given exactly: as a double (every double is one) or bit by bit.
struct Value {
  Value(double d) : bits(Extended(d).Bits()) {}
  Value(ExtendedBits b) : bits(b) {}
  ExtendedBits bits;
};

// Read values compare bit for bit: -0 is not 0.
std::string Read(const std::string& text, const FormatSettings& settings) {
  return Show(StrToFloat(text, settings).Bits());
}

struct Accepted {
  std::string text;
  Value value;
};

void ExpectRead(const Accepted& c, const FormatSettings& settings) {
  EXPECT_EQ(Read(c.text, settings), Show(c.value.bits)) << "'" << c.text << "'";
}

// A text of the given kind must fail with the message naming it unchanged, and saying where.
void ExpectRejected(const std::string& text, const FormatSettings& settings) {
  try {
    const Extended value = StrToFloat(text, settings);
    ADD_FAILURE() << "'" << text << "' was read as " << Show(value.Bits());
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
    ASSERT_TRUE(error.Quoted().has_value()) << text;
    EXPECT_EQ(error.Message().substr(error.Quoted()->Start, error.Quoted()->Length), text);
  }
}

TEST(StrToFloat, ReadsTheGrammar) {
  const Accepted cases[] = {
      {"5", 5.0},
      {"0", 0.0},
      {"-0", -0.0},
      {"+5", 5.0},
      {"-5", -5.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {".", 0.0},
      {"-.", -0.0},
      {"12.375", 12.375},
      {"007.2500", 7.25},
      {"   5", 5.0},
      {"5   ", 5.0},
      {"  -1.5e3 ", -1500.0},
      {"5E", 5.0},
      {"5E+", 5.0},
      {"5e-", 5.0},
      {".E5", 0.0},
      {"1.5E2", 150.0},
      {"1.5e+2", 150.0},
      {"25E-2", 0.25},
      {"0.1", ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCD}},
      {"3.14159265358979323846264338327950288", ExtendedBits{0x4000, 0xC90FDAA22168C235}},
  };
  for (const auto& c : cases) ExpectRead(c, Point);
}

TEST(StrToFloat, RejectsAnythingElseNamingTheWholeText) {
  const std::string cases[] = {
      "",
      " ",
      "-",
      "+",
      "E5",
      "e",
      "- 5",
      "+-5",
      "--5",
      "5-",
      "\t5",
      "5\t",
      "5 5",
      "1 000",
      "1,5",
      "1.2.3",
      "5..",
      "5 E1",
      "5E 1",
      "5E+-1",
      "5E5E",
      "5E1.5",
      "12a",
      "  12a ",
      "0x10",
      "inf",
      "nan",
      "5\xd9\xa5",  // an Arabic-Indic digit five
      "5\xc2\xa0",  // a non-breaking space
      "\xc2\xa0"
      "5",                          // the same before the number
      "\xef\xbc\x95",               // a full-width digit five
      std::string{'5', '\0', '5'},  // a NUL between digits
      "\xe2\x80\xae"
      "5",  // a right-to-left override before a digit
  };
  for (const auto& text : cases) ExpectRejected(text, Point);
}

TEST(StrToFloat, ExponentDigitsStopCountingAtFiveHundred) {
  // The same values written out in full.
  const std::string ones_499 = "1" + std::string(499, '0');
  const std::string tenth_499 = "0." + std::string(498, '0') + "1";
  const Accepted accepted[] = {
      {"1E499", StrToFloat(ones_499, Point).Bits()},
      {"1E-499", StrToFloat(tenth_499, Point).Bits()},
      {"0E4990", 0.0},
      {"0E4999", 0.0},
      {"1E-4999", 0.0},
      {"1E0000000005", 1e5},
      {"1E-0000000005", StrToFloat("0.00001", Point).Bits()},
  };
  for (const auto& c : accepted) ExpectRead(c, Point);
  for (const char* text : {"0E5000", "0E05000", "1E50000", "1E-5000", "0E49990"}) {
    ExpectRejected(text, Point);
  }
}

TEST(StrToFloat, RejectsValuesBeyondTheExtendedRange) {
  const Accepted accepted[] = {
      {"1E4932", ExtendedBits{0x7FFE, 0xD72CB2A95C7EF6CD}},
      {"1.18973149535723176502e4932", Largest},
      {"-1.18973149535723176502e4932", Negated(Largest)},
      // Underflow is no fault: the nearest value is a denormal or zero.
      {"2E-4951", SmallestDenormal},
      {"3.6451995318824746025E-4951", SmallestDenormal},
      {"1E-4951", 0.0},
      {"-1E-4951", -0.0},
      {"3.3621031431120935063e-4932", SmallestNormal},
  };
  for (const auto& c : accepted) ExpectRead(c, Point);
  for (const char* text : {"1E4933", "-1E4933", "1.2E4932", "1E4999", ".0001E4999"}) {
    ExpectRejected(text, Point);
  }
}

// A rejected text must not leave an overflow behind for the next arithmetic check to report,
// in the processor's record or in the software arithmetic's.
TEST(StrToFloat, LeavesTheFaultRecordAsItWas) {
  std::feclearexcept(FE_ALL_EXCEPT);
  Extended::ClearFaults();
  EXPECT_THROW(StrToFloat("1E4933", Point), EConvertError);
  EXPECT_EQ(Read("1E-4951", Point), Show(Value(0.0).bits));
  EXPECT_FALSE(std::fetestexcept(FE_ALL_EXCEPT));
  const FloatFaults faults = Extended::Faults();
  EXPECT_FALSE(faults.InvalidOp || faults.ZeroDivide || faults.Overflow);
}

// The exact decimal of 1 + k * 2^-64: 64 digits after the point.
std::string OnePlus(std::uint64_t k) {
  std::string digits = "1.";
  for (int i = 0; i < 64; ++i) {
    const UInt128 times_ten = UInt128{k} * 10;
    digits +=
        static_cast<char>('0' + static_cast<int>(static_cast<std::uint64_t>(times_ten >> 64)));
    k = static_cast<std::uint64_t>(times_ten);
  }
  return digits;
}

TEST(StrToFloat, PlacesThePointAmongThousandsOfDigits) {
  const std::string zeros(4000, '0');
  const Accepted cases[] = {
      {"." + zeros + "1E4999", StrToFloat("1E998", Point).Bits()},
      {"1" + zeros + "E-3999", 10.0},
      {"-0." + zeros + "25E4001", -2.5},
      {zeros + "7" + zeros + ".E-4000", 7.0},
      // A digit far behind a midpoint still decides its rounding.
      {OnePlus(1) + zeros, 1.0},
      {OnePlus(1) + zeros + "1", ExtendedBits{0x3FFF, Top + 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.text, Point), Show(c.value.bits)) << c.text.size() << " characters";
  }
}

// Exact midpoints between neighbours in [1, 2), where the step is 2^-63: the midpoint
// 1 + k * 2^-64 for odd k has 64 decimals.
TEST(StrToFloat, RoundsHalfwayCasesToEven) {
  struct Midpoint {
    std::uint64_t k;          // odd: the midpoint is 1 + k * 2^-64
    ExtendedBits tie;         // the neighbour the exact midpoint goes to
    ExtendedBits just_above;  // where the midpoint with a digit 1 appended goes
  };
  const Midpoint cases[] = {
      {1, {0x3FFF, Top}, {0x3FFF, Top + 1}},               // 1 has an even significand
      {3, {0x3FFF, Top + 2}, {0x3FFF, Top + 2}},           // 1 + step is odd: a tie goes up
      {0xFFFFFFFFFFFFFFFF, {0x4000, Top}, {0x4000, Top}},  // the largest below 2 is odd
      {0x5555555555555555, {0x3FFF, Top + 0x2AAAAAAAAAAAAAAA}, {0x3FFF, Top + 0x2AAAAAAAAAAAAAAB}},
  };
  for (const auto& c : cases) {
    const std::string midpoint = OnePlus(c.k);
    EXPECT_EQ(Read(midpoint, Point), Show(c.tie)) << midpoint;
    EXPECT_EQ(Read(midpoint + "1", Point), Show(c.just_above)) << midpoint;
  }
}

// The window stores read values as doubles: rounded first to extended, then to double.
TEST(StrToFloat, StoredAsDoubleRoundsTwice) {
  struct Stored {
    const char* text;
    double expected;
  };
  const Stored cases[] = {
      // 1 + 2^-53 + 2^-70: to extended 1 + 2^-53, a tie between doubles, then to even 1.
      {"1.0000000000000001110231494954629083427022351315827108919620513916015625", 1.0},
      {"1.00000000000000011102230246251565404236316680908203125", 1.0},  // 1 + 2^-53 exactly
      // Above the midpoint by less than half an extended step: 1 + 2^-53 in extended, then 1.
      {"1.0000000000000001110223024625156540423631668090820312500001", 1.0},
      // 1 + 2^-53 + 2^-63, above it by a whole extended step: up.
      {"1.000000000000000111130722679764204485763912089169025421142578125", 1.0 + DBL_EPSILON},
      {"0.1", 0.1},
      {"48", 48.0},
      {"999999", 999999.0},
  };
  for (const Stored& c : cases) {
    EXPECT_EQ(StoreAsDouble(StrToFloat(c.text, Point)), c.expected) << c.text;
  }
}

TEST(StrToFloat, ReadsTheGivenSeparatorOnly) {
  const Accepted accepted[] = {{"1,5", 1.5}, {",25", 0.25}, {" -3,E1 ", -30.0}, {",", 0.0}};
  for (const auto& c : accepted) ExpectRead(c, Comma);
  for (const char* text : {"1.5", "1,000,5", ".5"}) ExpectRejected(text, Comma);
  // A byte outside ASCII fails even where the settings name it as the separator.
  ExpectRejected(
      "1\xb7"
      "5",
      FormatSettings{'\xb7'});
}

TEST(FloatToStr, WritesTheGeneralFormat) {
  struct Written {
    Value value;
    const char* text;
  };
  const Written cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {134.0, "134"},
      {90000.0, "90000"},
      {-2.5, "-2.5"},
      {0.5, "0.5"},
      {ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCD}, "0.1"},
      {ExtendedBits{0x3FFD, 0xAAAAAAAAAAAAAAAB}, "0.333333333333333"},   // 1/3
      {ExtendedBits{0xBFFE, 0xAAAAAAAAAAAAAAAB}, "-0.666666666666667"},  // -2/3
      {ExtendedBits{0x3FF1, 0xD1B71758E219652C}, "0.0001"},
      {ExtendedBits{0x3FF2, 0x8164EF6DE184EAB6}, "0.0001234"},
      {0.00001, "1E-5"},
      {ExtendedBits{0x3FEE, 0xFBA8826AA8EB4635}, "1.5E-5"},
      {-1.5e-5, "-1.5E-5"},
      {9.9999999999999995e-5, "0.0001"},  // rounding carries into positional
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.5, "1E15"},  // rounding carries into scientific
      {1e15, "1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      // Exact ties at the fifteenth digit go to even.
      {1234567890123445.0, "1.23456789012344E15"},
      {1234567890123455.0, "1.23456789012346E15"},
      {0.000244140625, "0.000244140625"},  // 2^-12, exact in fewer digits
      {1e16, "1E16"},
      {1.23e300, "1.23E300"},
      {Largest, "1.18973149535723E4932"},
      {SmallestDenormal, "3.64519953188247E-4951"},
      {SmallestNormal, "3.36210314311209E-4932"},
      {Infinity, "INF"},
      {MinusInfinity, "-INF"},
      {QuietNaN, "NAN"},
      {Negated(QuietNaN), "NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToStr(Extended(c.value.bits), Point), c.text) << Show(c.value.bits);
  }
}

// What the processor refuses as an operand is no number to write: it reads as an invalid
// operation, where the bits alone would spell a value (0.99999999999999999984 here, "1").
TEST(FloatToStr, RefusesTheEncodingsTheProcessorRefuses) {
  const ExtendedBits refused[] = {
      {0x3FFF, 0x7FFFFFFFFFFFFFFD}, {0xC000, 0}, {0x7FFF, 0}, {0x7FFF, 0x4000000000000000}};
  for (const ExtendedBits& bits : refused) {
    EXPECT_THROW(FloatToStr(Extended(bits), Point), EInvalidOp) << Show(bits);
  }
  // A pseudo-denormal, with a zero exponent, is a number: the smallest normal.
  EXPECT_EQ(FloatToStr(Extended(ExtendedBits{0, Top}), Point), "3.36210314311209E-4932");
}

TEST(FloatToStr, WritesTheGivenSeparator) {
  EXPECT_EQ(FloatToStr(Extended(2.5), Comma), "2,5");
  EXPECT_EQ(FloatToStr(Extended(-0.0001234), Comma), "-0,0001234");
  EXPECT_EQ(FloatToStr(Extended(1.5e-5), Comma), "1,5E-5");
}

// Random extended values over the whole range, and near the switch between the notations.
class RandomValues {
 public:
  ExtendedBits Next() {
    const std::uint64_t significand = random_() | Top;
    const auto sign = static_cast<std::uint16_t>(random_() % 2 != 0 ? ExtendedSignBit : 0);
    if (random_() % 2 != 0) {
      return {static_cast<std::uint16_t>(sign | (1 + random_() % 0x7FFE)), significand};
    }
    // Within 2^-20 to 2^60: 0.0001 and 10^15 lie there.
    return {static_cast<std::uint16_t>(sign | (0x3FFF - 20 + random_() % 80)), significand};
  }

 private:
  std::mt19937_64 random_{20240611};
};

// Writing keeps 15 significant digits: the text read back is the nearest value to them, and
// written again it gives the same text.
TEST(Conversions, RoundTripKeepsFifteenDigits) {
  RandomValues values;
  for (int i = 0; i < 400; ++i) {
    const Extended x(values.Next());
    for (const FormatSettings& settings : {Point, Comma}) {
      const std::string text = FloatToStr(x, settings);
      EXPECT_EQ(FloatToStr(StrToFloat(text, settings), settings), text) << Show(x.Bits());
    }
  }
}

// Where long double is the 80-bit format, the C library converts it too, correctly rounded.
TEST(Conversions, AgreeWithTheCLibrary) {
  if (!LongDoubleIsExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
  RandomValues values;
  for (int i = 0; i < 2000; ++i) {
    const ExtendedBits x = values.Next();
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14Le", LongDoubleFromBits(x));
    // The same digits, whatever the notation.
    const long double written = std::strtold(FloatToStr(Extended(x), Point).c_str(), nullptr);
    EXPECT_EQ(written, std::strtold(rounded, nullptr)) << Show(x) << " " << rounded;
    // Read back with all the digits the C library gives.
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.25Le", LongDoubleFromBits(x));
    EXPECT_EQ(Read(exact, Point), Show(BitsOfLongDouble(std::strtold(exact, nullptr)))) << exact;
  }
}

}  // namespace
