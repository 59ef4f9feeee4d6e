#include "rtl/conversions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "rtl/errors.h"

namespace {

const FormatSettings Point{'.'};
const FormatSettings Comma{','};

struct Accepted {
  std::string text;
  long double value;
};

// The exact decimal value printed by the C library, which prints binary values exactly.
std::string ExactDecimal(long double value, int fraction_digits) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", fraction_digits, value);
  return buffer;
}

// A text of the given kind must fail with the message naming it unchanged, and saying where.
void ExpectRejected(const std::string& text, const FormatSettings& settings) {
  try {
    const long double value = StrToFloat(text, settings);
    ADD_FAILURE() << "'" << text << "' was read as " << static_cast<double>(value);
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
    ASSERT_TRUE(error.Quoted().has_value()) << text;
    EXPECT_EQ(error.Message().substr(error.Quoted()->Start, error.Quoted()->Length), text);
  }
}

TEST(StrToFloat, ReadsTheGrammar) {
  const Accepted cases[] = {
      {"5", 5.0L},
      {"0", 0.0L},
      {"-0", -0.0L},
      {"+5", 5.0L},
      {"-5", -5.0L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {"-.5", -0.5L},
      {".", 0.0L},
      {"-.", 0.0L},
      {"12.375", 12.375L},
      {"007.2500", 7.25L},
      {"   5", 5.0L},
      {"5   ", 5.0L},
      {"  -1.5e3 ", -1500.0L},
      {"5E", 5.0L},
      {"5E+", 5.0L},
      {"5e-", 5.0L},
      {".E5", 0.0L},
      {"1.5E2", 150.0L},
      {"1.5e+2", 150.0L},
      {"25E-2", 0.25L},
      {"0.1", 0.1L},
      {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(c.text, Point), c.value) << "'" << c.text << "'";
  }
  EXPECT_TRUE(std::signbit(StrToFloat("-0", Point)));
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
  const Accepted accepted[] = {
      {"1E499", 1e499L}, {"1E-499", 1e-499L},    {"0E4990", 0.0L},         {"0E4999", 0.0L},
      {"1E-4999", 0.0L}, {"1E0000000005", 1e5L}, {"1E-0000000005", 1e-5L},
  };
  for (const auto& c : accepted) {
    EXPECT_EQ(StrToFloat(c.text, Point), c.value) << "'" << c.text << "'";
  }
  for (const char* text : {"0E5000", "0E05000", "1E50000", "1E-5000", "0E49990"}) {
    ExpectRejected(text, Point);
  }
}

TEST(StrToFloat, RejectsValuesBeyondTheExtendedRange) {
  const Accepted accepted[] = {
      {"1E4932", 1e4932L},
      {"1.18973149535723176502e4932", LDBL_MAX},
      {"-1.18973149535723176502e4932", -LDBL_MAX},
      // Underflow is no fault: the nearest value is a denormal or zero.
      {"2E-4951", std::numeric_limits<long double>::denorm_min()},
      {"3.6451995318824746025E-4951", std::numeric_limits<long double>::denorm_min()},
      {"1E-4951", 0.0L},
      {"3.3621031431120935063e-4932", LDBL_MIN},
  };
  for (const auto& c : accepted) {
    EXPECT_EQ(StrToFloat(c.text, Point), c.value) << "'" << c.text << "'";
  }
  for (const char* text : {"1E4933", "-1E4933", "1.2E4932", "1E4999", ".0001E4999"}) {
    ExpectRejected(text, Point);
  }
}

// A rejected text must not leave an overflow behind for the next arithmetic check to report.
TEST(StrToFloat, LeavesTheFaultRecordAsItWas) {
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(StrToFloat("1E4933", Point), EConvertError);
  EXPECT_EQ(StrToFloat("1E-4951", Point), 0.0L);
  EXPECT_FALSE(std::fetestexcept(FE_ALL_EXCEPT));
}

TEST(StrToFloat, PlacesThePointAmongThousandsOfDigits) {
  const std::string zeros(4000, '0');
  const Accepted cases[] = {
      {"." + zeros + "1E4999", 1e998L},
      {"1" + zeros + "E-3999", 10.0L},
      {"-0." + zeros + "25E4001", -2.5L},
      {zeros + "7" + zeros + ".E-4000", 7.0L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(c.text, Point), c.value) << c.text.size() << " characters";
  }
}

// Exact midpoints between neighbours in [1, 2), where the step is 2^-63: the midpoint
// 1 + k * 2^-64 for odd k has 64 decimals.
TEST(StrToFloat, RoundsHalfwayCasesToEven) {
  struct Midpoint {
    long double k;           // odd: the midpoint is 1 + k * 2^-64
    long double tie;         // the neighbour the exact midpoint goes to
    long double just_above;  // where the midpoint with a digit 1 appended goes
  };
  const long double step = std::ldexp(1.0L, -63);
  const Midpoint cases[] = {
      {1, 1.0L, 1.0L + step},                 // 1 has an even significand
      {3, 1.0L + 2 * step, 1.0L + 2 * step},  // 1 + step is odd: a tie goes up
      {0xffffffffffffffffULL, 2.0L, 2.0L},    // the largest below 2 is odd: a tie goes to 2
      {0x5555555555555555ULL, 1.0L + 0x2aaaaaaaaaaaaaaaULL * step,
       1.0L + 0x2aaaaaaaaaaaaaabULL * step},
  };
  for (const auto& c : cases) {
    const std::string fraction = ExactDecimal(std::ldexp(c.k, -64), 64).substr(1);
    const std::string midpoint = "1" + fraction;
    EXPECT_EQ(StrToFloat(midpoint, Point), c.tie) << midpoint;
    EXPECT_EQ(StrToFloat(midpoint + "1", Point), c.just_above) << midpoint;
  }
}

TEST(StrToFloat, ReadsTheGivenSeparatorOnly) {
  const Accepted accepted[] = {{"1,5", 1.5L}, {",25", 0.25L}, {" -3,E1 ", -30.0L}, {",", 0.0L}};
  for (const auto& c : accepted) {
    EXPECT_EQ(StrToFloat(c.text, Comma), c.value) << "'" << c.text << "'";
  }
  for (const char* text : {"1.5", "1,000,5", ".5"}) ExpectRejected(text, Comma);
  // A byte outside ASCII fails even where the settings name it as the separator.
  ExpectRejected(
      "1\xb7"
      "5",
      FormatSettings{'\xb7'});
}

TEST(FloatToStr, WritesTheGeneralFormat) {
  struct Written {
    long double value;
    const char* text;
  };
  const Written cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {134.0L, "134"},
      {90000.0L, "90000"},
      {-2.5L, "-2.5"},
      {0.5L, "0.5"},
      {0.1L, "0.1"},
      {1.0L / 3, "0.333333333333333"},
      {-2.0L / 3, "-0.666666666666667"},
      {0.0001L, "0.0001"},
      {0.0001234L, "0.0001234"},
      {0.00001L, "1E-5"},
      {1.5e-5L, "1.5E-5"},
      {-1.5e-5L, "-1.5E-5"},
      {9.9999999999999995e-5L, "0.0001"},  // rounding carries into positional
      {1e14L, "100000000000000"},
      {123456789012345.0L, "123456789012345"},
      {999999999999999.0L, "999999999999999"},
      {999999999999999.5L, "1E15"},  // rounding carries into scientific
      {1e15L, "1E15"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {1e16L, "1E16"},
      {1.23e300L, "1.23E300"},
      {LDBL_MAX, "1.18973149535723E4932"},
      {std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, Point), c.text) << static_cast<double>(c.value);
  }
}

TEST(FloatToStr, WritesTheGivenSeparator) {
  EXPECT_EQ(FloatToStr(2.5L, Comma), "2,5");
  EXPECT_EQ(FloatToStr(-0.0001234L, Comma), "-0,0001234");
  EXPECT_EQ(FloatToStr(1.5e-5L, Comma), "1,5E-5");
}

// Writing keeps 15 significant digits and reading them back loses nothing more.
TEST(Conversions, RoundTripKeepsFifteenDigits) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-40, 40);
  for (int i = 0; i < 400; ++i) {
    // Half near the switch between the two notations, half anywhere in the double range.
    double x = 0;
    if (i % 2 == 0) {
      x = mantissa(random) * std::pow(10.0, power(random));
    } else {
      const std::uint64_t bits = random();
      std::memcpy(&x, &bits, sizeof x);
      if (!std::isfinite(x)) continue;
    }
    if (i % 3 == 0) x = -x;
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14Le", static_cast<long double>(x));
    const std::string text = FloatToStr(x, Point);
    EXPECT_EQ(StrToFloat(text, Point), std::strtold(rounded, nullptr)) << text;
    EXPECT_EQ(StrToFloat(FloatToStr(x, Comma), Comma), std::strtold(rounded, nullptr)) << text;
  }
}

}  // namespace
