// The projection against a model that shares none of its loop, on the inputs digit-only entry
// produces. The boundary cases, where only the stored sums decide, are many among small
// accounts.
#include "tests/projection/typed_entry_model.h"

#include <gtest/gtest.h>

#include "projection/projection.h"

namespace {

// The first few inputs where the two answers differ.
class Differences {
 public:
  void Compare(long long battles, long long current, long long desired) {
    const BattlesProjection model = TypedEntryProjection(battles, current, desired);
    const BattlesProjection projection = ProjectBattlesToOrder(
        static_cast<double>(battles), static_cast<double>(current), static_cast<double>(desired));
    if (projection.Battles.ToDouble() == model.Battles.ToDouble() &&
        projection.Reached == model.Reached)
      return;
    if (++count_ <= ShownAtMost)
      ADD_FAILURE() << battles << " / " << current << " / " << desired << ": "
                    << projection.Battles.ToDouble() << (projection.Reached ? "" : " unreached")
                    << ", model " << model.Battles.ToDouble()
                    << (model.Reached ? "" : " unreached");
  }
  int Count() const { return count_; }

 private:
  static constexpr int ShownAtMost = 10;
  int count_ = 0;
};

// Every account of up to 300 battles with every pair of percentages the window computes for
// below 65: about a fifth of them fall exactly on the boundary.
TEST(TypedEntryModel, AgreesOnSmallAccounts) {
  if (!LongDoubleIsExtended) GTEST_SKIP() << "the model computes in the x87 format";
  Differences differences;
  for (long long battles = 0; battles <= 300; ++battles) {
    for (long long current = 0; current < OrderedBattlePercent - 1; ++current) {
      for (long long desired = current + 1; desired < OrderedBattlePercent; ++desired)
        differences.Compare(battles, current, desired);
    }
  }
  EXPECT_EQ(differences.Count(), 0);
}

// Large accounts, percentages from 65 up, and pairs the window never passes on.
TEST(TypedEntryModel, AgreesAcrossTheTypedRange) {
  if (!LongDoubleIsExtended) GTEST_SKIP() << "the model computes in the x87 format";
  const long long battle_counts[] = {0, 1, 8, 1000, 12345, 999999};
  const long long percentages[] = {0, 1, 48, 50, 64, 65, 66, 80, 998, 999};
  Differences differences;
  for (long long battles : battle_counts) {
    for (long long current : percentages) {
      for (long long desired : percentages) differences.Compare(battles, current, desired);
    }
  }
  EXPECT_EQ(differences.Count(), 0);
}

}  // namespace
