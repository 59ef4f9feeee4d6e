// SoftwareExtended against hand-worked cases, against the processor's own 80-bit arithmetic
// where there is one, and against MPFR everywhere.
#include "rtl/software_extended.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "rtl/extended_bits.h"
#include "rtl/floating_point.h"
#include "tests/rtl/show.h"

namespace {

// The integer bit, which the 80-bit format stores explicitly. A normal is significand / 2^63 times
// 2^(field - 16383), so field 0x3FFF with this bit alone is 1, and 0x4000 with 0xC000000000000000
// is 1.5 * 2 = 3.
constexpr std::uint64_t Top = 0x8000000000000000;
constexpr ExtendedBits PlusZero{0, 0};
constexpr ExtendedBits MinusZero{0x8000, 0};
constexpr ExtendedBits One{0x3FFF, Top};
constexpr ExtendedBits MinusOne{0xBFFF, Top};
constexpr ExtendedBits Two{0x4000, Top};
constexpr ExtendedBits Half{0x3FFE, Top};
constexpr ExtendedBits OneAndHalf{0x3FFF, 0xC000000000000000};
constexpr ExtendedBits Three{0x4000, 0xC000000000000000};
// A zero field is scaled like field 1, so this is 2^(1 - 16383 - 63) = 2^-16445, and one step
// above MaxDenormal is MinNormal.
constexpr ExtendedBits MinDenormal{0, 1};
constexpr ExtendedBits MaxDenormal{0, 0x7FFFFFFFFFFFFFFF};
constexpr ExtendedBits MinNormal{1, Top};
constexpr ExtendedBits Max{0x7FFE, 0xFFFFFFFFFFFFFFFF};
constexpr ExtendedBits MinusMax{0xFFFE, 0xFFFFFFFFFFFFFFFF};
constexpr ExtendedBits Inf{0x7FFF, Top};
constexpr ExtendedBits MinusInf{0xFFFF, Top};
constexpr ExtendedBits Indefinite{0xFFFF, 0xC000000000000000};
// Bit 62 tells the two kinds apart: set in a quiet NaN, clear in a signalling one, whose other
// fraction bits must then not all be zero, or it would be infinity.
constexpr ExtendedBits QuietNaN{0x7FFF, 0xC000000000000001};
constexpr ExtendedBits SignallingNaN{0x7FFF, 0x8000000000000001};

constexpr FloatFaults None{};
constexpr FloatFaults Invalid{.InvalidOp = true};
constexpr FloatFaults ZeroDivide{.ZeroDivide = true};
constexpr FloatFaults Overflow{.Overflow = true};

// A result with the faults recorded while computing it.
template <class T>
struct Outcome {
  T value;
  FloatFaults faults;
};

// NaNs are alike whatever their payload.
std::string ShowValue(ExtendedBits x) { return x.IsNaN() ? "NaN" : Show(x); }

// Bits are printed rather than the number, so that -0 and +0 differ and a mismatch of one unit in
// the last place is visible.
std::string ShowValue(double x) {
  if (std::isnan(x)) return "NaN";
  char text[24];
  std::snprintf(text, sizeof text, "%016llX",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
  return text;
}

using Operation = std::function<SoftwareExtended(SoftwareExtended, SoftwareExtended)>;

struct Named {
  char symbol;
  Operation op;
};

// The transparent functors call the operators of SoftwareExtended itself. The tables name an
// operation by its symbol, and the comparisons with the processor and with MPFR walk the whole
// array.
const Named Operations[] = {{'+', std::plus<>()},
                            {'-', std::minus<>()},
                            {'*', std::multiplies<>()},
                            {'/', std::divides<>()}};

// The reference points into the static table, so it stays valid. An unknown symbol throws, so a
// mistyped row fails instead of testing another operation.
const Operation& OperationFor(char symbol) {
  for (const Named& named : Operations)
    if (named.symbol == symbol) return named.op;
  throw std::invalid_argument("no such operation");
}

struct ArithmeticCase {
  ExtendedBits a;
  char op;
  ExtendedBits b;
  ExtendedBits expected;
  FloatFaults faults;
};

// The operands sit where rounding decides. The unit of 1 is 2^-63, and {0x3FBF, Top} is 2^-64,
// exactly half of it: added to 1 it is a tie that goes to the even 1, while added to 1 + 2^-63 it
// goes up to the even significand ending in 2. Just below 1 the unit is 2^-64, so there the tie is
// 2^-65, {0x3FBE, Top}, and one more bit at its far end is enough to reach the next lower number.
const ArithmeticCase ArithmeticCases[] = {
    // Addition: exact; ties to even either way; a carry out of the significand.
    {One, '+', One, Two, None},
    {One, '+', {0x3FBF, Top}, One, None},
    {{0x3FFF, 0x8000000000000001}, '+', {0x3FBF, Top}, {0x3FFF, 0x8000000000000002}, None},
    {{0x3FFF, 0xFFFFFFFFFFFFFFFF}, '+', {0x3FBF, Top}, Two, None},
    // Denormals add exactly, into the normals too.
    {MinDenormal, '+', MinDenormal, {0, 2}, None},
    {MaxDenormal, '+', MinDenormal, MinNormal, None},
    // Subtraction: cancellation, a midpoint, and just past one where only the sticky bit tells.
    {One, '-', {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FBF, Top}, None},
    {MinNormal, '-', MinDenormal, MaxDenormal, None},
    {One, '-', {0x3FBE, Top}, One, None},
    {One, '-', {0x3FBE, 0x8000000000000001}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, None},
    {One, '-', {0x3F00, Top}, One, None},
    // Overflow, by a tie too; infinities.
    {Max, '+', Max, Inf, Overflow},
    {Max, '+', {0x7FBE, Top}, Inf, Overflow},
    {MinusMax, '-', Max, MinusInf, Overflow},
    {Max, '+', {0x7FBD, 0xFFFFFFFFFFFFFFFF}, Max, None},
    {Inf, '+', MinusInf, Indefinite, Invalid},
    {Inf, '-', Inf, Indefinite, Invalid},
    {Inf, '+', Inf, Inf, None},
    {MinusInf, '-', Max, MinusInf, None},
    {One, '-', MinusInf, Inf, None},
    // Signed zeros: an exact zero sum is +0, except -0 + -0.
    {One, '+', MinusOne, PlusZero, None},
    {MinusOne, '+', One, PlusZero, None},
    {One, '-', One, PlusZero, None},
    {MinusZero, '+', MinusZero, MinusZero, None},
    {MinusZero, '-', PlusZero, MinusZero, None},
    {MinusZero, '+', PlusZero, PlusZero, None},
    {PlusZero, '-', PlusZero, PlusZero, None},
    {MinusZero, '+', MinDenormal, MinDenormal, None},
    {QuietNaN, '+', One, QuietNaN, None},
    {One, '-', SignallingNaN, QuietNaN, Invalid},

    // Multiplication: exact; ties to even up and down; a tie that carries out: 2 - 2^-64.
    {OneAndHalf, '*', OneAndHalf, {0x4000, 0x9000000000000000}, None},
    {{0x3FFF, 0x8000000000000001}, '*', OneAndHalf, {0x3FFF, 0xC000000000000002}, None},
    {{0x3FFF, 0x8000000000000003}, '*', OneAndHalf, {0x3FFF, 0xC000000000000004}, None},
    {{0x3FFF, 0xF800000000000000}, '*', {0x3FFF, 0x8421084210842108}, Two, None},
    // Gradual underflow: exact, ties to even, and rounding up into the normals.
    {MinNormal, '*', Half, {0, 0x4000000000000000}, None},
    {MinDenormal, '*', Half, PlusZero, None},
    {{0, 3}, '*', Half, {0, 2}, None},
    {MinDenormal, '*', {0x3FFE, 0xC000000000000000}, MinDenormal, None},
    {MaxDenormal, '*', {0x3FFF, 0x8000000000000001}, MinNormal, None},
    {{0x8000, 1}, '*', MinDenormal, MinusZero, None},
    {Max, '*', Two, Inf, Overflow},
    {Max, '*', {0xBFFF, 0x8000000000000001}, MinusInf, Overflow},
    {Inf, '*', MinusZero, Indefinite, Invalid},
    {PlusZero, '*', MinusInf, Indefinite, Invalid},
    {MinusInf, '*', MinDenormal, MinusInf, None},
    {MinusZero, '*', Three, MinusZero, None},
    {MinusZero, '*', MinusOne, PlusZero, None},
    {QuietNaN, '*', PlusZero, QuietNaN, None},
    {SignallingNaN, '*', Inf, QuietNaN, Invalid},

    // Division: rounding up, exact, and gradual underflow with ties to even.
    {One, '/', Three, {0x3FFD, 0xAAAAAAAAAAAAAAAB}, None},
    {Two, '/', Three, {0x3FFE, 0xAAAAAAAAAAAAAAAB}, None},
    {{0x4001, 0xC000000000000000}, '/', Three, Two, None},
    {MinNormal, '/', Three, {0, 0x2AAAAAAAAAAAAAAB}, None},
    {{0, 3}, '/', Two, {0, 2}, None},
    {{0, 5}, '/', Two, {0, 2}, None},
    {MinDenormal, '/', Two, PlusZero, None},
    {{0, 6}, '/', {0, 3}, Two, None},
    {MinDenormal, '/', Max, PlusZero, None},
    {Max, '/', Half, Inf, Overflow},
    {Max, '/', {0x3FFE, 0xFFFFFFFFFFFFFFFF}, Inf, Overflow},
    {One, '/', PlusZero, Inf, ZeroDivide},
    {MinusOne, '/', PlusZero, MinusInf, ZeroDivide},
    {MinDenormal, '/', MinusZero, MinusInf, ZeroDivide},
    {PlusZero, '/', PlusZero, Indefinite, Invalid},
    {Inf, '/', MinusInf, Indefinite, Invalid},
    {Inf, '/', PlusZero, Inf, None},
    {PlusZero, '/', Inf, PlusZero, None},
    {MinusOne, '/', Inf, MinusZero, None},
    {PlusZero, '/', MinusOne, MinusZero, None},
    {QuietNaN, '/', PlusZero, QuietNaN, None},
    {PlusZero, '/', SignallingNaN, QuietNaN, Invalid},
};

// Runs each row from a cleared record, since faults add up across operations. Values are compared
// through ShowValue, so a row expecting a NaN accepts any payload and sign.
TEST(SoftwareExtendedTest, ArithmeticCases) {
  for (const ArithmeticCase& c : ArithmeticCases) {
    SCOPED_TRACE(Show(c.a) + " " + c.op + " " + Show(c.b));
    SoftwareExtended::ClearFaults();
    const SoftwareExtended result =
        OperationFor(c.op)(SoftwareExtended(c.a), SoftwareExtended(c.b));
    EXPECT_EQ(ShowValue(result.Bits()), ShowValue(c.expected));
    EXPECT_EQ(Show(SoftwareExtended::Faults()), Show(c.faults));
  }
}

// The table above treats all NaNs alike, so the exact bits of an invalid result, sign included,
// are compared here with Show.
TEST(SoftwareExtendedTest, InvalidResultIsTheRealIndefinite) {
  SoftwareExtended::ClearFaults();
  EXPECT_EQ(Show((SoftwareExtended(Inf) - SoftwareExtended(Inf)).Bits()), Show(Indefinite));
  EXPECT_EQ(Show((SoftwareExtended(PlusZero) / SoftwareExtended(PlusZero)).Bits()),
            Show(Indefinite));
}

// The exact sum 1 + 1 comes last on purpose: an operation without a fault must not wipe out the
// zero divide and the overflow recorded before it.
TEST(SoftwareExtendedTest, FaultsAccumulateUntilCleared) {
  SoftwareExtended::ClearFaults();
  (void)(SoftwareExtended(One) / SoftwareExtended(PlusZero));
  (void)(SoftwareExtended(Max) * SoftwareExtended(Two));
  (void)(SoftwareExtended(One) + SoftwareExtended(One));
  EXPECT_EQ(Show(SoftwareExtended::Faults()), "-ZO");
  SoftwareExtended::ClearFaults();
  EXPECT_EQ(Show(SoftwareExtended::Faults()), "---");
}

// Both answers are listed because neither is the negation of the other: with a NaN on either side
// both are false. Even a signalling NaN must leave the record empty here, unlike in arithmetic.
TEST(SoftwareExtendedTest, CompareIsQuiet) {
  struct Case {
    ExtendedBits a, b;
    bool at_least;  // a >= b
    bool less;      // a < b
  };
  const Case cases[] = {
      {One, One, true, false},
      {One, Two, false, true},
      {Two, One, true, false},
      {MinusZero, PlusZero, true, false},
      {PlusZero, MinusZero, true, false},
      {MinusOne, {0xC000, Top}, true, false},
      {{0xC000, Top}, MinusOne, false, true},
      {MinusOne, PlusZero, false, true},
      {PlusZero, MinusOne, true, false},
      {MinDenormal, PlusZero, true, false},
      {{0x8000, 1}, MinusZero, false, true},
      {MinNormal, MaxDenormal, true, false},
      {MaxDenormal, MinNormal, false, true},
      {Inf, Max, true, false},
      {MinusInf, MinusMax, false, true},
      {MinusInf, MinusInf, true, false},
      {QuietNaN, QuietNaN, false, false},
      {QuietNaN, MinusInf, false, false},
      {Inf, QuietNaN, false, false},
      {SignallingNaN, One, false, false},
      {One, SignallingNaN, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.a) + " against " + Show(c.b));
    SoftwareExtended::ClearFaults();
    EXPECT_EQ(SoftwareExtended(c.a) >= SoftwareExtended(c.b), c.at_least);
    EXPECT_EQ(SoftwareExtended(c.a) < SoftwareExtended(c.b), c.less);
    EXPECT_EQ(Show(SoftwareExtended::Faults()), Show(None));
  }
}

// A double keeps 53 of the 64 significand bits, so for normal results the low 11 are rounded away:
// 0x800 is one unit of the double and 0x400 the midpoint. Among the denormals, {0x3BCE,
// 0xA000000000000004} is just over 2.5 times the smallest one and must give 3. Rounding to 53 bits
// first would drop the final 4, leave a tie at 2.5 and give 2.
TEST(SoftwareExtendedTest, ToDouble) {
  struct Case {
    ExtendedBits from;
    double expected;
    FloatFaults faults;
  };
  const double min_denormal = std::numeric_limits<double>::denorm_min();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {One, 1.0, None},
      {MinusZero, -0.0, None},
      // About the midpoint between 1 and the next double: at it, and an extended ulp above.
      {{0x3FFF, 0x8000000000000400}, 1.0, None},
      {{0x3FFF, 0x8000000000000401}, 1.0 + 0x1p-52, None},
      {{0x3FFF, 0x80000000000003FF}, 1.0, None},
      {{0x3FFF, 0x8000000000000C00}, 1.0 + 0x1p-51, None},
      {{0x3FFF, 0x8000000000000BFF}, 1.0 + 0x1p-52, None},
      {{0xBFFF, 0xFFFFFFFFFFFFFC00}, -2.0, None},
      // Double denormals, rounded once from the extended value.
      {{0x3BCD, Top}, min_denormal, None},
      {{0x3BCC, Top}, 0.0, None},
      {{0xBBCC, 0x8000000000000001}, -min_denormal, None},
      {{0x3BCD, 0xC000000000000000}, 2 * min_denormal, None},
      {{0x3BCE, 0xA000000000000004}, 3 * min_denormal, None},
      {{0x3BCE, 0x9FFFFFFFFFFFFFFF}, 2 * min_denormal, None},
      {{0x3C00, 0xFFFFFFFFFFFFF800}, DBL_MIN, None},
      {{0x3C00, 0xFFFFFFFFFFFFF000}, DBL_MIN - min_denormal, None},
      {MinDenormal, 0.0, None},
      {{0x8000, 1}, -0.0, None},
      // About the top of the double range.
      {{0x43FE, 0xFFFFFFFFFFFFF800}, DBL_MAX, None},
      {{0x43FE, 0xFFFFFFFFFFFFFBFF}, DBL_MAX, None},
      {{0x43FE, 0xFFFFFFFFFFFFFC00}, inf, Overflow},
      {{0xC3FF, Top}, -inf, Overflow},
      {Max, inf, Overflow},
      {MinusInf, -inf, None},
      {QuietNaN, std::nan(""), None},
      {SignallingNaN, std::nan(""), Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.from));
    SoftwareExtended::ClearFaults();
    EXPECT_EQ(ShowValue(SoftwareExtended(c.from).ToDouble()), ShowValue(c.expected));
    EXPECT_EQ(Show(SoftwareExtended::Faults()), Show(c.faults));
  }
}

// Each double fits in the wider format, so the low 11 significand bits come out zero, as in 0.65.
// Double denormals become extended normals: -3 * 2^-1074 is -1.5 * 2^-1073, hence field 0x3BCE
// with the sign bit and significand 0xC000000000000000.
TEST(SoftwareExtendedTest, FromDoubleIsExact) {
  struct Case {
    double from;
    ExtendedBits expected;
    FloatFaults faults;
  };
  const Case cases[] = {
      {1.0, One, None},
      {-0.0, MinusZero, None},
      {0.65, {0x3FFE, 0xA666666666666800}, None},
      {DBL_MAX, {0x43FE, 0xFFFFFFFFFFFFF800}, None},
      {DBL_MIN, {0x3C01, Top}, None},
      {std::numeric_limits<double>::denorm_min(), {0x3BCD, Top}, None},
      {-3 * std::numeric_limits<double>::denorm_min(), {0xBBCE, 0xC000000000000000}, None},
      {-std::numeric_limits<double>::infinity(), MinusInf, None},
      {std::numeric_limits<double>::quiet_NaN(), QuietNaN, None},
      {std::numeric_limits<double>::signaling_NaN(), QuietNaN, Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ShowValue(c.from));
    SoftwareExtended::ClearFaults();
    const SoftwareExtended x(c.from);
    EXPECT_EQ(ShowValue(x.Bits()), ShowValue(c.expected));
    // Read before the conversion back, so that only faults from loading the double are counted.
    EXPECT_EQ(Show(SoftwareExtended::Faults()), Show(c.faults));
    // The round trip must give back the same bits, the sign of zero included; NaNs need only
    // remain NaNs.
    EXPECT_EQ(ShowValue(x.ToDouble()), ShowValue(c.from));
  }
}

// Random operands aimed at the places where rounding goes wrong.
class Operands {
 public:
  // A double as the calculator meets them, or at the edges of its range.
  double NextDouble() {
    // One kind is drawn per call with equal chance, so the rare edges come up as often as ordinary
    // numbers.
    switch (Below(8)) {
      case 0:  // any bit pattern: NaNs, infinities and denormals included
        return std::bit_cast<double>(rng_());
      case 1:  // battles
        return static_cast<double>(Below(1000000));
      case 2:  // percentages, whole and with decimals
        return Below(2) != 0 ? static_cast<double>(Below(1000)) : Below(100000) / 100.0;
      case 3:  // near a power of two
        // The exponent runs from -1075 to 1024, one step past each end of the double range, so
        // ldexp itself may already give zero or infinity.
        return Nudge(std::ldexp(1.0, static_cast<int>(Below(2100)) - 1075));
      case 4:  // near the top of the range
        return Nudge(DBL_MAX);
      case 5:  // tiny: denormals and the smallest normals
        // A 53-bit integer times 2^-1074 down to 2^-1126: the product stays below 2^-1021, and the
        // larger shifts leave only a few significant bits.
        return Nudge(
            std::ldexp(static_cast<double>(rng_() >> 11), -1074 - static_cast<int>(Below(53))));
      case 6:  // zeros and infinities
        return Signed(Below(2) != 0 ? 0.0 : std::numeric_limits<double>::infinity());
      default:
        return Signed(std::uniform_real_distribution<double>(-1e6, 1e6)(rng_));
    }
  }

  // Any valid extended encoding, weighted towards the ends of the range and operands close to
  // `near` for the cancellations of subtraction.
  ExtendedBits NextExtended(ExtendedBits near) {
    int field;
    // The exponent field is chosen first and the significand separately, so each kind of exponent
    // meets each kind of significand.
    switch (Below(4)) {
      case 0:
        field = static_cast<int>(Below(0x8000));
        break;
      case 1:  // the ends of the exponent range
        field = Below(2) != 0 ? static_cast<int>(Below(80)) : 0x7FFF - static_cast<int>(Below(80));
        break;
      // Within two of the neighbour's exponent, so that subtraction cancels many leading bits. The
      // clamp keeps the field within its 15 bits.
      case 2:
        field =
            std::clamp((near.SignExponent & 0x7FFF) + static_cast<int>(Below(5)) - 2, 0, 0x7FFF);
        break;
      default:
        field = 0x3FFF + static_cast<int>(Below(200)) - 100;
    }
    std::uint64_t significand = rng_();
    // The remaining quarter of the draws keeps the fully random significand.
    switch (Below(4)) {
      case 0:  // a single bit, besides the integer bit of normals
        significand = std::uint64_t{1} << Below(64);
        break;
      case 1:  // a long run of ones
        significand = ~std::uint64_t{0} << Below(64);
        break;
      case 2:
        // Up to two units either side of the neighbour's significand. The arithmetic is unsigned,
        // so passing either end wraps round instead of overflowing.
        significand = near.Significand + Below(5) - 2;
        break;
    }
    // Makes the integer bit agree with the field: clear for denormals and zeros, set for
    // everything else. Without this the generator would also produce pseudo-denormals and
    // encodings the processor refuses.
    significand = field == 0 ? significand & ~Top : significand | Top;
    if (field == 0x7FFF && Below(2) != 0) significand = Top;  // infinities as often as NaNs
    return {static_cast<std::uint16_t>(field | (Below(2) != 0 ? 0x8000 : 0)), significand};
  }

 private:
  // Gives 0 to n - 1, so n must not be zero. The result is unsigned; callers convert it to int
  // before subtracting where a negative value is meant.
  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
  double Signed(double x) { return Below(2) != 0 ? -x : x; }
  // A few ulps either way.
  double Nudge(double x) {
    // Neighbouring doubles of one sign have neighbouring bit patterns, so adding -4 to 4 to the
    // bits moves that many units. Stepping below +0 wraps to a NaN pattern, and stepping above
    // infinity gives one too; in those cases x itself is kept.
    const double nudged = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + Below(9) - 4);
    return Signed(std::isnan(nudged) ? x : nudged);
  }

  // The seed is fixed, so a failure repeats on the next run, and every Operands object starts the
  // same sequence.
  std::mt19937_64 rng_{20240611};
};

// The processor's own arithmetic, where long double is its 80-bit format.
// One step on the processor, with the faults it raises. The volatiles keep the step between
// the clearing and the reading of its status flags.
template <class Result, class Step>
Outcome<Result> OnProcessor(Step step) {
  ClearFloatFaults();
  // Storing into a Result also forces the value into that format, so a step returning double is
  // really rounded to double before the flags are read.
  const volatile Result result = step();
  return {result, PendingFloatFaults()};
}

// The software counterpart of OnProcessor, with the same order of clear, compute, read. Nothing
// else may use SoftwareExtended between those steps, or its faults would be counted as the step's.
template <class Result, class Step>
Outcome<Result> InSoftware(Step step) {
  SoftwareExtended::ClearFaults();
  const Result result = step();
  return {result, SoftwareExtended::Faults()};
}

// Copying the operands into volatiles makes the processor do the operation at run time, with the
// flags it sets, instead of the compiler folding it. The explicit template argument in the call
// below selects the overload that takes a step.
Outcome<long double> OnProcessor(long double a, char op, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  return OnProcessor<long double>([&]() -> long double {
    switch (op) {
      case '+':
        return x + y;
      case '-':
        return x - y;
      case '*':
        return x * y;
      default:
        return x / y;
    }
  });
}

// Every operation on the pair, and the rounding of each result to double, as the processor
// does them.
void CompareWithProcessor(long double a, long double b) {
  // Both sides start from the same bits, and the operands are built before InSoftware clears the
  // record, so building them adds no fault to a result.
  const SoftwareExtended x(BitsOfLongDouble(a));
  const SoftwareExtended y(BitsOfLongDouble(b));
  for (const Named& named : Operations) {
    SCOPED_TRACE(Show(BitsOfLongDouble(a)) + " " + named.symbol + " " + Show(BitsOfLongDouble(b)));
    const Outcome<long double> expected = OnProcessor(a, named.symbol, b);
    const Outcome<SoftwareExtended> result =
        InSoftware<SoftwareExtended>([&] { return named.op(x, y); });
    ASSERT_EQ(ShowValue(result.value.Bits()), ShowValue(BitsOfLongDouble(expected.value)));
    ASSERT_EQ(Show(result.faults), Show(expected.faults));

    // The assertions above have shown both results to be equal, NaN payloads aside, so this
    // compares the second rounding alone, from extended to double, with its own faults.
    volatile long double stored = expected.value;
    const Outcome<double> expected_double =
        OnProcessor<double>([&] { return static_cast<double>(stored); });
    const Outcome<double> as_double = InSoftware<double>([&] { return result.value.ToDouble(); });
    ASSERT_EQ(ShowValue(as_double.value), ShowValue(expected_double.value));
    ASSERT_EQ(Show(as_double.faults), Show(expected_double.faults));
  }
  // Only the answers of the comparisons are checked, not the faults: the processor may flag an
  // ordered comparison with a NaN as invalid, while the software one is expected to stay quiet.
  volatile long double u = a;
  volatile long double v = b;
  ASSERT_EQ(x >= y, u >= v) << Show(BitsOfLongDouble(a)) << " >= " << Show(BitsOfLongDouble(b));
  ASSERT_EQ(x < y, u < v) << Show(BitsOfLongDouble(a)) << " < " << Show(BitsOfLongDouble(b));
}

TEST(SoftwareExtendedTest, MatchesTheProcessorOnDoubles) {
  if (!LongDoubleIsExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
  // The processor must round to 64 bits and to nearest before any result is taken from it, or the
  // two sides would differ by their settings.
  SetFloatingPointSetting();
  Operands operands;
  for (int i = 0; i < 200000; ++i) {
    const double a = operands.NextDouble();
    const double b = operands.NextDouble();
    // Loading a double: exact, and a signalling NaN is an invalid operation.
    volatile double d = a;
    const Outcome<long double> loaded =
        OnProcessor<long double>([&] { return static_cast<long double>(d); });
    const Outcome<SoftwareExtended> x =
        InSoftware<SoftwareExtended>([&] { return SoftwareExtended(a); });
    ASSERT_EQ(ShowValue(x.value.Bits()), ShowValue(BitsOfLongDouble(loaded.value))) << ShowValue(a);
    ASSERT_EQ(Show(x.faults), Show(loaded.faults)) << ShowValue(a);
    // The doubles widen to long double in this call, so the operands are extended values that hold
    // at most 53 significant bits.
    CompareWithProcessor(a, b);
    // A failed ASSERT returns only from the helper it stands in. This check ends the test at the
    // first bad pair instead of repeating the failure for the remaining draws.
    if (HasFatalFailure()) return;
  }
}

// Reaches what widened doubles cannot: full 64-bit significands, extended denormals and exponents
// far outside the range of double.
TEST(SoftwareExtendedTest, MatchesTheProcessorOnExtendedEncodings) {
  if (!LongDoubleIsExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
  SetFloatingPointSetting();
  Operands operands;
  ExtendedBits a = One;
  for (int i = 0; i < 200000; ++i) {
    // Each operand is drawn near the one before it, and b near a, so pairs that almost cancel are
    // frequent while the chain still jumps over the whole range.
    a = operands.NextExtended(a);
    const ExtendedBits b = operands.NextExtended(a);
    CompareWithProcessor(LongDoubleFromBits(a), LongDoubleFromBits(b));
    if (HasFatalFailure()) return;
  }
}

// MPFR, correctly rounded with the extended format's precision and exponent range, checks the
// arithmetic on any machine.
class MpfrModel {
 public:
  MpfrModel() {
    // 64 bits is the extended significand with its integer bit. The argument list is variadic and
    // ends at a null pointer, which needs the cast to be passed as a pointer of the right type.
    mpfr_inits2(64, x_, y_, z_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(MinExponent);
    // MPFR takes its significand from [1/2, 1), so its exponents are one higher than the format's:
    // the largest finite numbers, just below 2^16384, have exponent 16384.
    mpfr_set_emax(16384);
  }
  // The exponent range is MPFR's own global setting, not a property of the three variables, so the
  // values found at construction are put back for whatever uses MPFR next.
  ~MpfrModel() {
    mpfr_clears(x_, y_, z_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(saved_emin_);
    mpfr_set_emax(saved_emax_);
  }
  // The object owns the storage of its MPFR variables; a copy would release it a second time.
  MpfrModel(const MpfrModel&) = delete;
  MpfrModel& operator=(const MpfrModel&) = delete;

  // NaN operands excepted: MPFR has no signalling ones.
  Outcome<ExtendedBits> Compute(ExtendedBits a, char op, ExtendedBits b) {
    Set(x_, a);
    Set(y_, b);
    // The flags are sticky and loading the operands also goes through MPFR calls, so they are
    // cleared after both Set calls and reflect only the operation.
    mpfr_clear_flags();
    int inexact = 0;
    switch (op) {
      case '+':
        inexact = mpfr_add(z_, x_, y_, MPFR_RNDN);
        break;
      case '-':
        inexact = mpfr_sub(z_, x_, y_, MPFR_RNDN);
        break;
      case '*':
        inexact = mpfr_mul(z_, x_, y_, MPFR_RNDN);
        break;
      default:
        inexact = mpfr_div(z_, x_, y_, MPFR_RNDN);
    }
    // MPFR has no denormals and keeps 64 bits at every exponent, so small results must be rounded
    // again to the fewer bits a denormal has. The sign of the first rounding error, in inexact,
    // lets it settle a tie as a single rounding would.
    mpfr_subnormalize(z_, inexact, MPFR_RNDN);
    // The NaN flag means an invalid operation only because NaN operands are left out by the
    // caller. The order is that of the fields: invalid, zero divide, overflow.
    const FloatFaults faults{mpfr_nanflag_p() != 0, mpfr_divby0_p() != 0, mpfr_overflow_p() != 0};
    return {Get(z_), faults};
  }

  // Rounds once, straight from the 64-bit value, also where the result is a double denormal. It
  // reports no faults.
  double ToDouble(ExtendedBits a) {
    Set(x_, a);
    return mpfr_get_d(x_, MPFR_RNDN);
  }

 private:
  // The smallest denormal, 2^-16445, is 1/2 * 2^-16444 in MPFR's terms.
  static constexpr int MinExponent = -16444;  // MPFR's exponent of the smallest denormal

  static void Set(mpfr_t to, ExtendedBits from) {
    const int field = from.SignExponent & 0x7FFF;
    if (from.IsNaN()) {
      mpfr_set_nan(to);
    } else if (field == 0x7FFF) {
      // Infinity is set positive here; the sign is applied at the end for every kind of value.
      mpfr_set_inf(to, 1);
    } else {
      mpfr_set_uj(to, from.Significand, MPFR_RNDN);
      // The significand was loaded as an integer, exactly, since 64 bits hold it. For 1 that is
      // 2^63 times 2^(16383 - 16383 - 63), which is 1. The max gives field 0 the scale of field 1,
      // so denormals need no branch of their own.
      mpfr_mul_2si(to, to, std::max(field, 1) - 16383 - 63, MPFR_RNDN);
    }
    // Negating last also gives a zero its sign, which the integer 0 could not carry.
    if ((from.SignExponent & 0x8000) != 0) mpfr_neg(to, to, MPFR_RNDN);
  }

  // The inverse of Set. MPFR writes 1 as 1/2 * 2^1, so adding 16382 to its exponent gives the
  // field, here 0x3FFF. The smallest normal has exponent -16381 and gets field 1; anything smaller
  // is held at 0 by the max.
  static ExtendedBits Get(mpfr_t from) {
    const std::uint16_t sign = mpfr_signbit(from) != 0 ? 0x8000 : 0;
    if (mpfr_nan_p(from)) return Indefinite;
    if (mpfr_inf_p(from)) return {static_cast<std::uint16_t>(sign | 0x7FFF), Top};
    if (mpfr_zero_p(from)) return {sign, 0};
    // Denormals have the smallest normal's scale.
    const int field = std::max(static_cast<int>(mpfr_get_exp(from)) + 16382, 0);
    mpfr_t scaled;
    mpfr_init2(scaled, 64);
    // Shifts the value so that its significand becomes an integer: the smallest denormal,
    // 2^-16445, times 2^(63 + 16382) is 1. Nothing is lost, because Compute has already cut small
    // results to the bits a denormal has.
    mpfr_mul_2si(scaled, from, 63 - (std::max(field, 1) - 16383), MPFR_RNDN);
    // The conversion below is to an unsigned integer, so the sign must be gone; it was saved at
    // the top.
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    const std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    mpfr_clear(scaled);
    return {static_cast<std::uint16_t>(sign | field), significand};
  }

  // These initialisers run before the constructor's body, so they read the range before it is
  // changed.
  const mpfr_exp_t saved_emin_ = mpfr_get_emin();
  const mpfr_exp_t saved_emax_ = mpfr_get_emax();
  mpfr_t x_, y_, z_;
};

TEST(SoftwareExtendedTest, MatchesMpfr) {
  MpfrModel model;
  Operands operands;
  ExtendedBits a = One;
  for (int i = 0; i < 50000; ++i) {
    a = operands.NextExtended(a);
    const ExtendedBits b = operands.NextExtended(a);
    // A skipped a still serves as the neighbour for the next draw, so the chain of operands goes
    // on.
    if (a.IsNaN() || b.IsNaN()) continue;
    for (const Named& named : Operations) {
      SCOPED_TRACE(Show(a) + " " + named.symbol + " " + Show(b));
      const Outcome<ExtendedBits> expected = model.Compute(a, named.symbol, b);
      SoftwareExtended::ClearFaults();
      const SoftwareExtended result = named.op(SoftwareExtended(a), SoftwareExtended(b));
      ASSERT_EQ(ShowValue(result.Bits()), ShowValue(expected.value));
      ASSERT_EQ(Show(SoftwareExtended::Faults()), Show(expected.faults));
      // The model starts from the software result's own bits, so this checks the rounding to
      // double by itself. A NaN may arrive here from an invalid operation, and both sides then
      // print it alike.
      ASSERT_EQ(ShowValue(result.ToDouble()), ShowValue(model.ToDouble(result.Bits())));
    }
  }
}

}  // namespace
