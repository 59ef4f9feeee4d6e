#pragma once

#include <concepts>
#include <type_traits>

#include "rtl/extended_bits.h"
#include "rtl/floating_point.h"
#include "rtl/hardware_extended.h"
#include "rtl/software_extended.h"

// What an 80-bit extended arithmetic provides: exact conversion from double and from the bits,
// the four operations rounded to nearest with ties to even, quiet comparisons (false when either
// side is NaN), rounding to double, and a record of the faults its operations raised. Any bits
// are accepted: an encoding the processor refuses (IsUnsupported) counts as NaN for IsNaN, which
// records no fault, and every operation on it, a comparison or the rounding to double included,
// is an invalid operation, giving the indefinite.
// (This formatter's version takes `a * b` in a requirement for a pointer declaration.)
// clang-format off
template <class T>
concept ExtendedArithmetic =
    std::copyable<T> && std::constructible_from<T, double> &&
    std::constructible_from<T, ExtendedBits> && requires(const T a, const T b) {
      { a + b } -> std::same_as<T>;
      { a - b } -> std::same_as<T>;
      { a * b } -> std::same_as<T>;
      { a / b } -> std::same_as<T>;
      { a >= b } -> std::same_as<bool>;
      { a < b } -> std::same_as<bool>;
      { a.IsNaN() } -> std::same_as<bool>;
      { a.ToDouble() } -> std::same_as<double>;
      { a.Bits() } -> std::same_as<ExtendedBits>;
      T::ClearFaults();
      { T::Faults() } -> std::same_as<FloatFaults>;
    };
// clang-format on

static_assert(ExtendedArithmetic<HardwareExtended>);
static_assert(ExtendedArithmetic<SoftwareExtended>);

#if defined(BATTLES_SOFTWARE_EXTENDED)
inline constexpr bool ExtendedInSoftware = true;
#else
inline constexpr bool ExtendedInSoftware = !LongDoubleIsExtended;
#endif

// The platform's extended type: the processor's own 80-bit arithmetic where it has one,
// otherwise the same format in software. Every value and every result is the same either way.
using Extended = std::conditional_t<ExtendedInSoftware, SoftwareExtended, HardwareExtended>;

// An extended value stored as a double, rounded to nearest; a finite value beyond the double
// range raises EOverflow.
double StoreAsDouble(Extended value);
