// The suites that skipped_summary_test.sh runs through ctest and
// scripts/skipped. They are its fixture, not tests of the game, and no ctest
// test runs this program by itself: a passing and a skipped case in one suite,
// a failing and a skipped case in another, and a case that fails in the child
// that RunThisCaseWithoutFileOverride starts under the superuser.
#include <gtest/gtest.h>

#include "common/WithoutFileOverride.h"

TEST(PassingSuite, Passes) { SUCCEED(); }

TEST(PassingSuite, Skips) { GTEST_SKIP() << "the fixture's first reason"; }

TEST(FailingSuite, Fails) { ADD_FAILURE() << "the fixture's failure"; }

TEST(FailingSuite, Skips) { GTEST_SKIP() << "the fixture's second reason"; }

TEST(ChildSuite, FailsWhereFileModesBind) {
  if (!FileModesBind()) return RunThisCaseWithoutFileOverride();
  ADD_FAILURE() << "the fixture's failure where file modes bind";
}
