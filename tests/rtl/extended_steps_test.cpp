// The software arithmetic's fast steps against the operations they stand for, over random
// operands of every exponent and over operands built to fall where the roundings decide.
#include "rtl/extended_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include "rtl/bit_cast.h"
#include "rtl/software_extended.h"
#include "tests/rtl/show.h"

namespace {

using Ext = SoftwareExtended;

constexpr int Draws = 300000;
constexpr double Scale = 100;
constexpr double Inf = std::numeric_limits<double>::infinity();
// The successes credited per ordered battle: the extended value nearest 0.65.
constexpr ExtendedBits NearestToPoint65{0x3FFE, 0xA666666666666666};

const double Specials[] = {0,
                           -0.0,
                           Inf,
                           -Inf,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::signaling_NaN(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           1,
                           -1,
                           0.65,
                           100,
                           0x1p53,
                           0x1p53 - 1,
                           -0x1p53};

std::string ShowDouble(double x) {
  char text[48];
  std::snprintf(text, sizeof text, "%a", x);
  return text;
}

class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  // Any double: every exponent field, specials, whole numbers, few-bit significands.
  double AnyDouble() {
    switch (Below(6)) {
      case 0:
        return Specials[Below(std::size(Specials))];
      case 1:
        return BitCast<double>(Bits());
      case 2:  // whole numbers an account holds, and their negatives
        return static_cast<double>(static_cast<std::int64_t>(Bits() % 2000000) - 100000);
      case 3:  // the exponents near the ends of the range
        return WithField(Below(2) == 0 ? Below(60) : 2047 - Below(60));
      default:  // ordinary magnitudes, full or short significands
        return WithField(1023 - 40 + Below(80));
    }
  }

  // A double with the given exponent field, a random sign and a full or short significand.
  double WithField(int field) {
    std::uint64_t fraction = Bits() >> 12;
    if (Below(3) == 0) fraction &= ~((std::uint64_t{1} << Below(53)) - 1);
    return BitCast<double>(Bits() >> 63 << 63 | static_cast<std::uint64_t>(field) << 52 | fraction);
  }

  double Nudged(double x) {
    for (int steps = Below(5) - 2; steps != 0; steps += steps > 0 ? -1 : 1)
      x = std::nextafter(x, steps > 0 ? Inf : -Inf);
    return x;
  }

 private:
  std::mt19937_64 random_;
};

// The fast step and the operations it stands for give the same bits and the same faults.
template <class Fast, class General, class Describe>
void ExpectSame(Fast fast, General general, Describe describe) {
  Ext::ClearFaults();
  const auto expected = general();
  const FloatFaults expected_faults = Ext::Faults();
  Ext::ClearFaults();
  const auto got = fast();
  const FloatFaults got_faults = Ext::Faults();
  if constexpr (std::is_same_v<decltype(got), const double>) {
    ASSERT_EQ(BitCast<std::uint64_t>(got), BitCast<std::uint64_t>(expected))
        << describe() << ": " << ShowDouble(got) << " against " << ShowDouble(expected);
  } else {
    ASSERT_EQ(got, expected) << describe();
  }
  ASSERT_EQ(Show(got_faults), Show(expected_faults)) << describe();
}

TEST(StoredSum, IsTheSumRoundedTwice) {
  Operands operands(1);
  for (int i = 0; i < Draws; ++i) {
    // The share per battle beside random extended values, some of them refused encodings.
    const ExtendedBits x_bits =
        i % 4 == 0 ? ExtendedBits{static_cast<std::uint16_t>(operands.Bits()), operands.Bits()}
                   : NearestToPoint65;
    const Ext x(x_bits);
    const double y = operands.AnyDouble();
    ExpectSame([&] { return SoftwareStoredSum(x, y); }, [&] { return (x + Ext(y)).ToDouble(); },
               [&] { return Show(x_bits) + " + " + ShowDouble(y); });
  }
}

TEST(StoredIncrement, IsTheSumRoundedTwice) {
  Operands operands(2);
  for (int i = 0; i < Draws; ++i) {
    const double y = i % 2 == 0 ? operands.AnyDouble() : operands.Nudged(operands.AnyDouble());
    ExpectSame([&] { return SoftwareStoredIncrement(y); },
               [&] { return (Ext(y) + Ext(1.0)).ToDouble(); },
               [&] { return ShowDouble(y) + " + 1"; });
  }
}

// Triples of every kind; triples whose target is the quotient rounded to double and moved by a
// unit or two; and triples whose quotient is the target to within a unit of the double, built
// from it (powers of two among the targets), so that some fall between the target and the
// lowest number rounding to it, half an extended unit below. The test in doubles decides none of
// the last two kinds: the integers do.
TEST(QuotientComparison, AnswersAsTheRoundedQuotient) {
  Operands operands(3);
  for (int i = 0; i < Draws; ++i) {
    double a = operands.AnyDouble();
    const double c = operands.AnyDouble();
    double target = operands.AnyDouble();
    if (i % 3 == 1) target = operands.Nudged((Ext(a) * Ext(Scale) / Ext(c)).ToDouble());
    if (i % 3 == 2) {
      if (operands.Below(2) == 0) target = std::ldexp(1.0, operands.Below(80) - 40);
      a = (Ext(target) * Ext(c) / Ext(Scale)).ToDouble();
    }
    const double scale = i % 16 == 0 ? operands.AnyDouble() : Scale;
    const SoftwareQuotientComparison test(scale, target);
    ExpectSame([&] { return test.AtLeast(a, c); },
               [&] { return Ext(a) * Ext(scale) / Ext(c) >= Ext(target); },
               [&] {
                 return ShowDouble(a) + " * " + ShowDouble(scale) + " / " + ShowDouble(c) +
                        " >= " + ShowDouble(target);
               });
  }
}

// What the projection asks: whole totals, successes near the desired share of them.
TEST(QuotientComparison, AnswersOnTheProjectionsBoundaries) {
  Operands operands(4);
  for (int i = 0; i < Draws; ++i) {
    const double total = static_cast<double>(1 + operands.Below(1100000));
    const double desired = operands.Below(4) == 0 ? operands.WithField(1023 + operands.Below(7))
                                                  : static_cast<double>(operands.Below(1000));
    const double successes = operands.Nudged(desired * total / Scale);
    const SoftwareQuotientComparison test(Scale, desired);
    ExpectSame([&] { return test.AtLeast(successes, total); },
               [&] { return Ext(successes) * Ext(Scale) / Ext(total) >= Ext(desired); },
               [&] {
                 return ShowDouble(successes) + " / " + ShowDouble(total) +
                        " >= " + ShowDouble(desired);
               });
  }
}

}  // namespace
