#pragma once

// What the projection gives for one input four ways: walked pass by pass and found by the faster
// search, each in the software arithmetic and on the processor's own x87 unit. All four must give
// the same count's bits, the same reached or not, the same error.
#include <gtest/gtest.h>

#include <cstdio>
#include <iomanip>
#include <string>
#include <typeinfo>

#include "projection/projection.h"
#include "projection/projection_passes.h"
#include "rtl/errors.h"
#include "rtl/hardware_extended.h"
#include "rtl/software_extended.h"

namespace projection_outcomes {

// What one projection gives: the count's bits and whether it reached the share, or the error.
struct Outcome {
  ExtendedBits battles{};
  bool reached = false;
  std::string error;

  bool operator==(const Outcome& other) const {
    return battles.SignExponent == other.battles.SignExponent &&
           battles.Significand == other.battles.Significand && reached == other.reached &&
           error == other.error;
  }
};

template <ExtendedArithmetic Arithmetic, bool Walking>
Outcome Project(double battles, double current, double desired) {
  try {
    const BattlesProjection p =
        Walking ? ProjectBattlesToOrderByWalkingWith<Arithmetic>(battles, current, desired)
                : ProjectBattlesToOrderWith<Arithmetic>(battles, current, desired);
    return {p.Battles.Bits(), p.Reached, ""};
  } catch (const Exception& error) {
    return {{}, false, std::string(typeid(error).name()) + ": " + error.Message()};
  }
}

inline std::string Show(const Outcome& o) {
  if (!o.error.empty()) return o.error;
  char text[64];
  std::snprintf(text, sizeof text, "%04X:%016llX%s", o.battles.SignExponent,
                static_cast<unsigned long long>(o.battles.Significand),
                o.reached ? "" : " unreached");
  return text;
}

// Runs the four ways on each input, counts the inputs and reports the first differences.
class Comparison {
 public:
  void Compare(double battles, double current, double desired) {
    ++inputs_;
    const Outcome software_walk = Project<SoftwareExtended, true>(battles, current, desired);
    const Outcome x87_walk = Project<HardwareExtended, true>(battles, current, desired);
    const Outcome software = Project<SoftwareExtended, false>(battles, current, desired);
    const Outcome x87 = Project<HardwareExtended, false>(battles, current, desired);
    if ((software_walk == x87_walk && software == software_walk && x87 == x87_walk) ||
        ++differences_ > ShownAtMost)
      return;
    ADD_FAILURE() << std::hexfloat << battles << " / " << current << " / " << desired
                  << std::defaultfloat << std::setprecision(17) << " (" << battles << " / "
                  << current << " / " << desired << "): walked in software " << Show(software_walk)
                  << ", on the x87 " << Show(x87_walk) << "; searched in software "
                  << Show(software) << ", on the x87 " << Show(x87);
  }
  long long Inputs() const { return inputs_; }

 private:
  static constexpr int ShownAtMost = 10;
  long long inputs_ = 0;
  int differences_ = 0;
};

}  // namespace projection_outcomes
