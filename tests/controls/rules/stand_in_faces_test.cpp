#include "controls/rules/stand_in_faces.h"

#include <gtest/gtest.h>

namespace {

TEST(StandInFor, NamesTheFreeFaceForEachWindowsFaceTheWindowUses) {
  EXPECT_EQ(StandInFor("Monotype Corsiva"), "Z003");
  EXPECT_EQ(StandInFor("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(StandInFor("Tahoma"), "DejaVu Sans");
  // Names are matched as written: a face named otherwise has no stand-in.
  EXPECT_EQ(StandInFor("tahoma"), "");
  EXPECT_EQ(StandInFor("DejaVu Sans"), "");
}

}  // namespace
