#pragma once

#include <concepts>
#include <type_traits>

#include "rtl/extended.h"
#include "rtl/quotient_comparison.h"
#include "rtl/software_stored_sum.h"

// Steps that end in a double or in a comparison, each the same as the operations it is made of;
// SoftwareExtended has faster forms of them, with the same results and faults.

// x + y rounded to extended and then stored as a double.
template <ExtendedArithmetic Arithmetic>
double StoredSum(Arithmetic x, double y) {
  if constexpr (std::same_as<Arithmetic, SoftwareExtended>)
    return SoftwareStoredSum(x, y);
  else
    return (x + Arithmetic(y)).ToDouble();
}

// y + 1 rounded to extended and then stored as a double.
template <ExtendedArithmetic Arithmetic>
double StoredIncrement(double y) {
  if constexpr (std::same_as<Arithmetic, SoftwareExtended>)
    return SoftwareStoredIncrement(y);
  else
    return (Arithmetic(y) + Arithmetic(1.0)).ToDouble();
}

// Whether a × scale / c, each step rounded to extended, is at least `target`.
template <ExtendedArithmetic Arithmetic>
class PlainQuotientComparison {
 public:
  PlainQuotientComparison(double scale, double target) : scale_(scale), target_(target) {}
  bool AtLeast(double a, double c) const {
    return Arithmetic(a) * scale_ / Arithmetic(c) >= target_;
  }

 private:
  Arithmetic scale_;
  Arithmetic target_;
};

template <ExtendedArithmetic Arithmetic>
using QuotientComparison =
    std::conditional_t<std::same_as<Arithmetic, SoftwareExtended>, SoftwareQuotientComparison,
                       PlainQuotientComparison<Arithmetic>>;
