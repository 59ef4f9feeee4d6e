#include "controls/rules/field.h"

#include <gtest/gtest.h>

namespace {

// The bevel adds to the frame only when the field has one.
TEST(FieldHeight, IsTheTextInsideTheBorderAndTheBevelWhenThereIsOne) {
  EXPECT_EQ(FieldFrameWidth(false), 2);
  EXPECT_EQ(FieldFrameWidth(true), 4);
  EXPECT_EQ(FieldHeight(13, false), 17);
  EXPECT_EQ(FieldHeight(13, true), 21);
  EXPECT_EQ(FieldHeight(31, true), 39);
}

}  // namespace
