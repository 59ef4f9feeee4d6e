// The projection as the program computes it, jumping over the passes, against the passes walked
// one by one, bit for bit, in the software arithmetic and on the x87 unit where there is one.
#include <gtest/gtest.h>

#include "projection/projection_passes.h"
#include "rtl/extended.h"
#include "tests/rtl/show.h"

namespace {

struct Case {
  double battles, current, desired;
  double count;  // the walk's answer, total - battles
  bool reached;
};

constexpr Case Cases[] = {
    // The longest walks: the share never gets there.
    {1000, 1, 70, 90000, false},
    {1000, 70, 80, 90000, false},
    {999999, 1, 64, 90000, false},
    // The share after q passes is the desired one itself; found by tools/find_boundary_cases.
    {1, 20, 50, 2, true},
    {1, 35, 50, 1, true},
    {8, 0, 25, 5, true},
    {3, 15, 60, 27, true},
    {5, 35, 60, 25, true},
    {10, 50, 60, 20, true},
    {150, 40, 60, 601, true},
    {8, 0, 64, 513, true},
    {10000, 47, 56, 10001, true},
    {100, 50, 60, 200, true},
    {157, 53, 64, 1728, true},
    {151, 0, 60, 1813, true},
    {1, 0, 64, 65, true},
    // Reached on the last pass of a stretch over which both stored values run linearly.
    {5048, 16, 19, 330, true},
    {384, 57, 58, 55, true},
    {300, 15, 19, 27, true},
    {48, 35, 44, 21, true},
    {12429, 28, 57, 45056, true},
    {132, 47.7, 56, 122, true},
    // Reached on the first pass after a stretch, where a value has just entered a new binade.
    {4, 41.6, 61, 20, true},
    {7611.9, 44.4, 47, 1100, true},
    {17066, 62, 64, 34132, true},
    {209, 34, 43, 86, true},
    {9357, 17, 31, 3853, true},
    {2910, 24, 30, 499, true},
    // Reached on the first pass of a stretch.
    {7134, 43, 47, 1586, true},
    {85, 29, 30, 3, true},
    {3259, 1, 2, 52, true},
    // Stored values that start on a binade's edge.
    {1024, 50, 60, 2048, true},
    {2047, 25, 30, 293, true},
    {4096, 1, 64, 90000, false},
    {65536, 64, 65, 90000, false},
    // Shares that creep toward 65, from below and from above, where the last passes move them by
    // less than a rounding.
    {1000, 60, 64.94, 82334, true},
    {1000, 60, 64.99, 90000, false},
    {100000, 64.9, 64.999, 90000, false},
    {1000, 65, 65, 720, true},
    {5, 65, 65, 3, true},
    {1000, 70, 65.00001, 1, true},
    {1000, 80, 80, 90000, false},
    // Fractional and negative battles and shares.
    {9999.5, 1, 70, 90000, false},
    {999999, -99, 1, 90000, false},
    {500.5, 33.3, 60, 2673, true},
    {1000, -5, 10, 273, true},
    {100, -50, 20, 156, true},
    {-4.5, 10, 20, 5, true},
    {-1000.5, 10, 20, 1001, true},
    {-90001, 10, 20, 90000, false},
    {-9007199254740992, 10, 20, 90000, false},
    {-1e16, 50, -49, 0, true},
    // Totals at and above 2^53, where a pass adds 0 or, on a tie with an odd last bit, 2; and
    // fractional totals that meet 2^52, where the halves round away.
    {1e16, 10, 20, 0, false},
    {9007199254740992, 10, 10.0000001, 0, false},
    {9007199254740994, 0, 1e-12, 2, true},
    {9007199254740994, 1e-10, 2e-10, 2, true},
    {9007199254740990, 0, 1e-12, 2, true},
    {18014398509481988, 0, 1e-12, 0, true},
    // Values that a pass leaves as they were, where the next one up or down lies in another
    // binade: the top of a total's binade, the bottom of negative successes'.
    {36028797018963960, 10, 20, 0, false},
    {36028797018963968, -100, -99, 0, false},
    {1e15, 0, 1e-9, 15385, true},
    {4503599627370495.5, 0, 1e-10, 6928.5, true},
    {4503599627370490.5, 3, 3.0000000001, 7191.5, true},
    // At the cap.
    {89999, 63, 64, 90000, true},
    {90000, 63, 64, 90000, false},
    {90001, 63, 64, 90000, false},
    // Stored sums that land on a tie of their rounding to double: rounded half up instead of to
    // even, the first gives 1.
    {2, 0.0074756046877660935, 21.671650403125177, 2, true},
    {94432.9, 1.8, 1.8006692511905156, 2, true},
};

template <ExtendedArithmetic Arithmetic>
void ExpectTheWalksAnswers() {
  for (const Case& c : Cases) {
    SCOPED_TRACE(testing::Message() << c.battles << " / " << c.current << " / " << c.desired);
    const BattlesProjection walked =
        ProjectBattlesToOrderByWalkingWith<Arithmetic>(c.battles, c.current, c.desired);
    const BattlesProjection jumped =
        ProjectBattlesToOrderWith<Arithmetic>(c.battles, c.current, c.desired);
    EXPECT_EQ(walked.Battles.ToDouble(), c.count);
    EXPECT_EQ(walked.Reached, c.reached);
    EXPECT_EQ(Show(jumped.Battles.Bits()), Show(walked.Battles.Bits()));
    EXPECT_EQ(jumped.Reached, walked.Reached);
  }
}

TEST(JumpingSearch, AnswersAsTheWalkInSoftware) { ExpectTheWalksAnswers<SoftwareExtended>(); }

TEST(JumpingSearch, AnswersAsTheWalkOnTheX87Unit) {
  if constexpr (LongDoubleIsExtended)
    ExpectTheWalksAnswers<HardwareExtended>();
  else
    GTEST_SKIP() << "no 80-bit long double";
}

}  // namespace
