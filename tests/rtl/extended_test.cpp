#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "rtl/errors.h"
#include "tests/rtl/show.h"

namespace {

constexpr std::uint64_t Top = 0x8000000000000000;

TEST(StoreAsDouble, RoundsToNearestAndRejectsWhatDoesNotFit) {
  struct Stored {
    ExtendedBits value;
    double expected;
  };
  const Stored cases[] = {
      {{0x3FFE, Top}, 0.5},
      // 1 + 2^-53 + 2^-63, just above a midpoint between two doubles: rounds up, not to even.
      {{0x3FFF, 0x8000000000000401}, 1.0 + DBL_EPSILON},
      {{0x3FFF, 0x8000000000000400}, 1.0},  // the midpoint itself: to even
      {{0x43FE, 0xFFFFFFFFFFFFFBFF}, DBL_MAX},
      {{0x7FFF, Top}, HUGE_VAL},
      {{0xFFFF, Top}, -HUGE_VAL},
      {{0x3A87, Top}, 0.0},  // 2^-1400: underflow is no fault
      {{0x8000, 0}, -0.0},
  };
  for (const Stored& c : cases) {
    const double stored = StoreAsDouble(Extended(c.value));
    EXPECT_EQ(stored, c.expected) << c.value.SignExponent << ":" << c.value.Significand;
    EXPECT_EQ(std::signbit(stored), std::signbit(c.expected));
  }
  EXPECT_TRUE(std::isnan(StoreAsDouble(Extended(ExtendedBits{0x7FFF, 0xC000000000000000}))));

  const ExtendedBits beyond[] = {
      {0x43FE, 0xFFFFFFFFFFFFFC00},  // DBL_MAX and half its last place: to even, past the range
      {0x43FF, Top},                 // 2^1024
      {0xF2C7, Top},                 // -2^13000
  };
  for (const ExtendedBits& value : beyond) {
    Extended::ClearFaults();
    EXPECT_THROW(StoreAsDouble(Extended(value)), EOverflow);
    // The error is reported once; the record it came from is clean again.
    const FloatFaults after = Extended::Faults();
    EXPECT_FALSE(after.InvalidOp || after.ZeroDivide || after.Overflow);
  }
}

// The encodings the x87 unit refuses as operands, read the same way by the processor and in
// software: every operation on one, beside any other operand, a NaN included, is an invalid
// operation giving the indefinite; so is a comparison, which finds it unordered; IsNaN counts it
// as NaN, quietly; rounded to double it is the double's indefinite, again an invalid operation.
constexpr ExtendedBits Refused[] = {
    {0x3FFF, 0x7FFFFFFFFFFFFFFD},  // an unnormal just below 1
    {0xC000, 0},                   // an unnormal zero
    {0x7FFF, 0},                   // a pseudo-infinity
    {0x7FFF, 0x4000000000000000},  // a pseudo-NaN
};
constexpr ExtendedBits Partners[] = {
    {0x3FFF, Top},                 // 1
    {0x8000, 0},                   // -0
    {0x7FFF, Top},                 // infinity
    {0x7FFF, 0xC000000000000001},  // a quiet NaN
    {0x7FFF, 0x8000000000000001},  // a signalling NaN
    {0x4000, 0x4000000000000000},  // refused too
};
constexpr ExtendedBits Indefinite{0xFFFF, 0xC000000000000000};

std::string Show(double x) {
  std::uint64_t bits;  // std::bit_cast, which Emscripten's library lacks
  std::memcpy(&bits, &x, sizeof bits);
  return Show(ExtendedBits{0, bits}).substr(5);
}

std::string Show(bool x) {
  // Kept before the faults are read: the comparison may not move past that.
  const volatile bool kept = x;
  return kept ? "true" : "false";
}

template <class T>
class RefusedEncodingTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::is_same_v<T, HardwareExtended> && !LongDoubleIsExtended) {
      GTEST_SKIP() << "long double is not the 80-bit format here";
    }
    SetFloatingPointSetting();
  }

  // Read through volatiles inside the step, so that the compiler computes nothing with the
  // encoding ahead of time nor before the faults are cleared.
  static T Opaque(ExtendedBits bits) {
    const volatile std::uint16_t sign_exponent = bits.SignExponent;
    const volatile std::uint64_t significand = bits.Significand;
    return T(ExtendedBits{sign_exponent, significand});
  }

  // What a step gave, shown by the step, and the faults it recorded.
  template <class Step>
  static std::string Outcome(Step step) {
    T::ClearFaults();
    const std::string shown = step();
    return shown + " " + Show(T::Faults());
  }
};

using Arithmetics = testing::Types<HardwareExtended, SoftwareExtended>;
TYPED_TEST_SUITE(RefusedEncodingTest, Arithmetics);

TYPED_TEST(RefusedEncodingTest, EveryOperationIsInvalid) {
  const auto opaque = [](ExtendedBits bits) { return TestFixture::Opaque(bits); };
  const std::string invalid = Show(Indefinite) + " I--";
  for (const ExtendedBits& refused : Refused) {
    for (const ExtendedBits& partner : Partners) {
      SCOPED_TRACE(Show(refused) + " with " + Show(partner));
      for (const auto& pair : {std::pair{refused, partner}, std::pair{partner, refused}}) {
        // Named copies: the lambdas below cannot capture structured bindings with Emscripten's
        // compiler.
        const ExtendedBits a = pair.first;
        const ExtendedBits b = pair.second;
        EXPECT_EQ(this->Outcome([&] { return Show((opaque(a) + opaque(b)).Bits()); }), invalid);
        EXPECT_EQ(this->Outcome([&] { return Show((opaque(a) - opaque(b)).Bits()); }), invalid);
        EXPECT_EQ(this->Outcome([&] { return Show((opaque(a) * opaque(b)).Bits()); }), invalid);
        EXPECT_EQ(this->Outcome([&] { return Show((opaque(a) / opaque(b)).Bits()); }), invalid);
        EXPECT_EQ(this->Outcome([&] { return Show(opaque(a) >= opaque(b)); }), "false I--");
        EXPECT_EQ(this->Outcome([&] { return Show(opaque(a) < opaque(b)); }), "false I--");
      }
    }
  }
}

TYPED_TEST(RefusedEncodingTest, CountsAsNaNAndStoresAsTheIndefinite) {
  for (const ExtendedBits& refused : Refused) {
    SCOPED_TRACE(Show(refused));
    EXPECT_EQ(this->Outcome([&] { return Show(this->Opaque(refused).IsNaN()); }), "true ---");
    EXPECT_EQ(this->Outcome([&] { return Show(this->Opaque(refused).ToDouble()); }),
              "FFF8000000000000 I--");
  }
}

// With a zero exponent the integer bit may be set: the processor reads that as the number it
// spells, 2^-16382 here, the smallest normal.
TYPED_TEST(RefusedEncodingTest, PseudoDenormalIsANumber) {
  const auto opaque = [](ExtendedBits bits) { return TestFixture::Opaque(bits); };
  constexpr ExtendedBits PseudoDenormal{0, Top};
  constexpr ExtendedBits One{0x3FFF, Top};
  EXPECT_EQ(this->Outcome([&] { return Show((opaque(PseudoDenormal) * opaque(One)).Bits()); }),
            "0001:8000000000000000 ---");
  EXPECT_EQ(this->Outcome([&] { return Show(opaque(PseudoDenormal) < opaque(One)); }), "true ---");
  EXPECT_EQ(this->Outcome([&] { return Show(opaque(PseudoDenormal).IsNaN()); }), "false ---");
}

}  // namespace
