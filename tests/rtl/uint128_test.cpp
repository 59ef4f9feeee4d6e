// The portable 128-bit arithmetic against products and quotients worked out beforehand, and
// against the compiler's own 128-bit type where there is one.
#include "rtl/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Exercises PortableUInt128 mainly where one 64-bit half affects the other. Operands and expected
// results are written as pairs of halves, Make turns them into values, and Show renders both sides
// of most checks as hex text. Fixed cases run everywhere; where the compiler has a 128-bit
// integer, a seeded random run compares the same operations with it.
constexpr std::uint64_t Max64 = 0xFFFFFFFFFFFFFFFF;
constexpr std::uint64_t Top = 0x8000000000000000;

// High half first, so {1, 0} stands for 2^64 and {0, Max64} for the value just below it.
struct Halves {
  std::uint64_t high;
  std::uint64_t low;
};

PortableUInt128 Make(Halves x) { return PortableUInt128(x.high, x.low); }

// Padding both halves to 16 digits makes equal texts mean equal values; 33 characters and the
// terminator fit in the buffer. The upper half comes from x >> 64, so every check through this
// text relies on that shift too.
std::string Show(PortableUInt128 x) {
  char text[40];
  std::snprintf(text, sizeof text, "%016llX:%016llX",
                static_cast<unsigned long long>(static_cast<std::uint64_t>(x >> 64)),
                static_cast<unsigned long long>(static_cast<std::uint64_t>(x)));
  return text;
}

std::string Show(Halves x) { return Show(Make(x)); }

struct ProductCase {
  std::uint64_t a;
  std::uint64_t b;
  Halves product;
};

// Max64 squared is 2^128 - 2^65 + 1, hence the halves 0xFFFFFFFFFFFFFFFE and 1.
const ProductCase ProductCases[] = {
    {0, Max64, {0, 0}},
    {1, Max64, {0, Max64}},
    {Max64, Max64, {0xFFFFFFFFFFFFFFFE, 1}},
    {0x100000000, 0x100000000, {1, 0}},
    {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},
    {Top, 2, {1, 0}},
    // The extended 0.65's significand times the percent scale.
    {0xA666666666666666, 100, {0x40, 0xFFFFFFFFFFFFFFD8}},
    // Carries out of the middle column of the 32-bit halves.
    {Max64, 0xFFFFFFFF00000001, {0xFFFFFFFF00000000, 0x00000000FFFFFFFF}},
    {0x80000000FFFFFFFF, 0xFFFFFFFF80000001, {0x80000000BFFFFFFF, 0x000000017FFFFFFF}},
    {0x123456789ABCDEF0, 0x0FEDCBA987654321, {0x0121FA00AD77D742, 0x2236D88FE5618CF0}},
};

TEST(PortableUInt128Test, MultipliesIntoAllOf128Bits) {
  for (const ProductCase& c : ProductCases) {
    SCOPED_TRACE(Show(Halves{0, c.a}) + " * " + Show(Halves{0, c.b}));
    EXPECT_EQ(Show(PortableUInt128(c.a) * c.b), Show(c.product));
    EXPECT_EQ(Show(PortableUInt128(c.b) * c.a), Show(c.product));
  }
}

TEST(PortableUInt128Test, KeepsTheLow128BitsOfWiderProducts) {
  // (2^64 + 1) * (2^64 - 1) is 2^128 - 1, the largest value that fits; the next product is 2^128
  // itself, whose low 128 bits are zero.
  EXPECT_EQ(Show(Make({1, 1}) * Make({0, Max64})), Show(Halves{Max64, Max64}));
  EXPECT_EQ(Show(Make({1, 0}) * Make({1, 0})), Show(Halves{0, 0}));
  EXPECT_EQ(Show(Make({3, 2}) * 5), Show(Halves{15, 10}));
}

struct DivisionCase {
  Halves dividend;
  std::uint64_t divisor;
  Halves quotient;
  std::uint64_t remainder;
};

// In each row the dividend is quotient * divisor + remainder, with the remainder below the
// divisor. For {Top, 0} by Max64, Top * 2^64 = Top * Max64 + Top, so Top is both quotient and
// remainder.
const DivisionCase DivisionCases[] = {
    {{1, 0}, 2, {0, Top}, 0},
    {{Max64, Max64}, Max64, {1, 1}, 0},
    {{Max64, Max64}, 3, {0x5555555555555555, 0x5555555555555555}, 0},
    {{0x3039, 0x2A6}, 1, {0x3039, 0x2A6}, 0},
    {{Top, 0}, Max64, {0, Top}, Top},
    // Divisors with the top bit set, where the doubled remainder no longer fits in 64 bits.
    {{0xFFFFFFFFFFFFFFFE, Max64}, Max64, {0, Max64}, 0xFFFFFFFFFFFFFFFE},
    {{0xA666666666666666, 0}, 0xC000000000000000, {0, 0xDDDDDDDDDDDDDDDD}, 0x4000000000000000},
    {{Max64, 0}, 0x8000000000000001, {1, 0xFFFFFFFFFFFFFFFA}, 6},
};

TEST(PortableUInt128Test, DividesByA64BitValue) {
  for (const DivisionCase& c : DivisionCases) {
    SCOPED_TRACE(Show(c.dividend) + " / " + Show(Halves{0, c.divisor}));
    EXPECT_EQ(Show(Make(c.dividend) / c.divisor), Show(c.quotient));
    EXPECT_EQ(Show(Make(c.dividend) % c.divisor), Show(Halves{0, c.remainder}));
  }
}

TEST(PortableUInt128Test, ShiftsAcrossTheHalves) {
  const PortableUInt128 x = Make({0x0123456789ABCDEF, 0xFEDCBA9876543210});
  // Zero is an edge of its own: carrying bits across by 64 - count would shift a 64-bit value by
  // 64, which C++ leaves undefined. The 68 below is a whole half plus four bits.
  EXPECT_EQ(Show(x << 0), Show(x));
  EXPECT_EQ(Show(x >> 0), Show(x));
  EXPECT_EQ(Show(x << 4), Show(Halves{0x123456789ABCDEFF, 0xEDCBA98765432100}));
  EXPECT_EQ(Show(x >> 4), Show(Halves{0x00123456789ABCDE, 0xFFEDCBA987654321}));
  EXPECT_EQ(Show(x << 64), Show(Halves{0xFEDCBA9876543210, 0}));
  EXPECT_EQ(Show(x >> 64), Show(Halves{0, 0x0123456789ABCDEF}));
  EXPECT_EQ(Show(x << 68), Show(Halves{0xEDCBA98765432100, 0}));
  EXPECT_EQ(Show(x >> 68), Show(Halves{0, 0x00123456789ABCDE}));
  EXPECT_EQ(Show(PortableUInt128(1) << 127), Show(Halves{Top, 0}));
  EXPECT_EQ(Show(Make({Top, 0}) >> 127), Show(Halves{0, 1}));
}

TEST(PortableUInt128Test, CarriesAndBorrowsBetweenTheHalves) {
  EXPECT_EQ(Show(Make({0, Max64}) + 1), Show(Halves{1, 0}));
  EXPECT_EQ(Show(Make({Max64, Max64}) + 1), Show(Halves{0, 0}));
  EXPECT_EQ(Show(Make({1, 0}) - 1), Show(Halves{0, Max64}));
  EXPECT_EQ(Show(PortableUInt128(0) - 1), Show(Halves{Max64, Max64}));
  PortableUInt128 counter = Make({0, Max64});
  ++counter;
  EXPECT_EQ(Show(counter), Show(Halves{1, 0}));
}

TEST(PortableUInt128Test, OrdersByTheHighHalfFirst) {
  // The low halves alone would rank these two the other way round.
  EXPECT_GT(Make({1, 0}), Make({0, Max64}));
  EXPECT_LT(Make({0, Max64}), Make({1, 0}));
  EXPECT_GT(Make({1, 1}), Make({1, 0}));
  EXPECT_EQ(Make({1, 1}), Make({1, 1}));
  EXPECT_NE(Make({1, 0}), Make({0, 1}));
  EXPECT_NE(Make({1, 0}), 0);
}

#if defined(__SIZEOF_INT128__)
__extension__ using BuiltIn = unsigned __int128;

// Splits with the compiler's own shift, so the expected side starts from halves the portable code
// did not compute.
PortableUInt128 Portable(BuiltIn x) {
  return PortableUInt128(static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x));
}

// Random operands of every width, drawn the same way on every run.
TEST(PortableUInt128Test, AgreesWithTheBuiltInType) {
  std::mt19937_64 random(20261215);
  // Dropping 0 to 63 low bits spreads the operands over short and long widths; zero can still come
  // out.
  const auto draw = [&random] { return random() >> (random() % 64); };
  for (int i = 0; i < 100000; ++i) {
    const BuiltIn a = BuiltIn{draw()} << 64 | draw();
    const BuiltIn b = BuiltIn{draw()} << 64 | draw();
    // Setting the lowest bit rules out division by zero but leaves only odd divisors;
    // DivisionCases has even ones.
    const std::uint64_t divisor = draw() | 1;
    // Stays within 0 to 127, since a built-in shift by 128 or more is undefined.
    const int shift = static_cast<int>(random() % 128);
    SCOPED_TRACE(Show(Portable(a)) + " and " + Show(Portable(b)));
    ASSERT_EQ(Show(Portable(a) * Portable(b)), Show(Portable(a * b)));
    ASSERT_EQ(Show(Portable(a) + Portable(b)), Show(Portable(a + b)));
    ASSERT_EQ(Show(Portable(a) - Portable(b)), Show(Portable(a - b)));
    ASSERT_EQ(Show(Portable(a) / divisor), Show(Portable(a / divisor)));
    ASSERT_EQ(Show(Portable(a) % divisor), Show(Portable(a % divisor)));
    ASSERT_EQ(Show(Portable(a) << shift), Show(Portable(a << shift)));
    ASSERT_EQ(Show(Portable(a) >> shift), Show(Portable(a >> shift)));
    ASSERT_EQ(Portable(a) < Portable(b), a < b);
  }
}
#endif

}  // namespace
