// Checks the projection against a model built on MPFR's correctly rounded arithmetic: 64-bit
// significands for the extended steps, rounding to double where a value is stored.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <random>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "tests/projection/closed_form.h"

namespace {

class ExactModel {
 public:
  ExactModel() {
    mpfr_inits2(64, share_per_battle_, x_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_str(share_per_battle_, "0.65", 10, MPFR_RNDN);
  }
  ~ExactModel() { mpfr_clears(share_per_battle_, x_, static_cast<mpfr_ptr>(nullptr)); }
  ExactModel(const ExactModel&) = delete;
  ExactModel& operator=(const ExactModel&) = delete;

  long Count(double battles, double current, double desired) {
    mpfr_set_d(x_, battles, MPFR_RNDN);
    mpfr_mul_d(x_, x_, current, MPFR_RNDN);
    mpfr_div_ui(x_, x_, 100, MPFR_RNDN);
    double successes = mpfr_get_d(x_, MPFR_RNDN);
    double total = battles;
    for (long pass = 1; pass <= 90000; ++pass) {
      mpfr_set_d(x_, total, MPFR_RNDN);
      mpfr_add_ui(x_, x_, 1, MPFR_RNDN);
      total = mpfr_get_d(x_, MPFR_RNDN);
      mpfr_set_d(x_, successes, MPFR_RNDN);
      mpfr_add(x_, x_, share_per_battle_, MPFR_RNDN);
      successes = mpfr_get_d(x_, MPFR_RNDN);
      mpfr_set_d(x_, successes, MPFR_RNDN);
      mpfr_mul_ui(x_, x_, 100, MPFR_RNDN);
      mpfr_div_d(x_, x_, total, MPFR_RNDN);
      if (mpfr_cmp_d(x_, desired) >= 0) return pass;
    }
    return 90000;
  }

 private:
  mpfr_t share_per_battle_, x_;
};

// Typed inputs: battles up to six digits, percentages up to three. Most draws aim at desired
// percentages below 65, which end early; some fall exactly on the boundary.
TEST(ExactModel, AgreesOnTypedInputs) {
  ExactModel model;
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> battles(0, 999999), percent(0, 63), any_percent(0, 999);
  for (int i = 0; i < 400; ++i) {
    const int c = percent(random);
    double b = battles(random);
    double d = i % 50 == 0 ? any_percent(random) : c + 1 + percent(random) % (64 - c);
    if (i % 3 == 0) b = static_cast<double>(static_cast<long>(b) % 2000);
    if (c >= d) continue;
    EXPECT_EQ(CalcBattlesToOrder(b, c, d).ToDouble(), model.Count(b, c, d))
        << b << " / " << c << " / " << d;
  }
}

// Every whole q for small accounts: the cases where the stored sums decide between q and q + 1.
TEST(ExactModel, AgreesOnTheBoundary) {
  ExactModel model;
  for (long b = 1; b <= 40; ++b) {
    for (long c = 0; c < 64; ++c) {
      for (long d = c + 1; d < OrderedBattlePercent; ++d) {
        const ClosedForm q = ClosedFormOf(b, c, d);
        if (q.Numerator % q.Denominator != 0) continue;
        EXPECT_EQ(CalcBattlesToOrder(b, c, d).ToDouble(), model.Count(b, c, d))
            << b << " / " << c << " / " << d;
      }
    }
  }
}

}  // namespace
