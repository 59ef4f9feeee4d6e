#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "rtl/software_extended.h"

// Whether a × scale / c, the product and the quotient each rounded to extended, is at least
// `target`: SoftwareExtended(a) * SoftwareExtended(scale) / SoftwareExtended(c) >=
// SoftwareExtended(target), with the same answer and the same faults, but mostly without the
// division. Rounding is monotone, so the rounded quotient is at least the target exactly when
// the exact quotient is at least the lowest number that rounds to the target or above: a test of
// products of integers.
class SoftwareQuotientComparison {
 public:
  SoftwareQuotientComparison(double scale, double target);

  bool AtLeast(double a, double c) const {
    // The quotient in doubles is within 2^-51 of the exact one, relatively, when the product
    // is zero or a normal number (however the processor evaluates it): far enough from the
    // target, that decides.
    const double product = a * scale_;
    const double quotient = product / c;
    if (std::isfinite(quotient) && (a == 0 || std::fabs(product) >= DBL_MIN)) {
      if (quotient > above_) return true;
      if (quotient < below_) return false;
    }
    return Exact(a, c);
  }

 private:
  // From the integers where a, scale and c are finite, c is not zero and target is no NaN;
  // otherwise as the general operations answer.
  bool Exact(double a, double c) const;
  bool General(double a, double c) const;

  double scale_;
  double target_;
  // Quotients in doubles above `above_` reach the target, those below `below_` do not; the
  // others are decided exactly.
  double above_;
  double below_;
  // scale = ScaleOdd × 2^ScaleExponent, ScaleOdd odd and short enough for a × scale to be exact
  // in extended, or exact_ false.
  bool exact_ = false;
  bool scale_negative_ = false;
  std::uint64_t scale_odd_ = 0;
  int scale_exponent_ = 0;
  // The lowest number that rounds to the target or above: sign × (odd × 2^shift + step) ×
  // 2^exponent, the target's odd significand moved by half an extended unit; zero for a zero
  // target.
  bool bound_negative_ = false;
  std::uint64_t bound_odd_ = 0;
  int bound_shift_ = 0;
  int bound_step_ = 0;
  int bound_exponent_ = 0;
};
