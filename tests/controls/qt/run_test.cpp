/*
 * Checks the exit code Run returns; the exit is posted beforehand because Run blocks.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "controls/application.h"
#include "tests/controls/test_input.h"

namespace {

TEST(Run, ReturnsWhatTheEventLoopEndsWith) {
  PostAction([] { QCoreApplication::exit(3); });
  EXPECT_EQ(Application->Run(), 3);
}

}  // namespace
