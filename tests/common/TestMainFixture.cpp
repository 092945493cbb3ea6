// The suites that skipped_summary_test.sh runs through ctest and
// scripts/skipped, and that WithoutFileOverrideTest runs under many
// environments. They are a fixture of the test main, not tests of the game,
// and no ctest test runs this program by itself: a passing and a skipped case
// in one suite, a failing and a skipped case in another, and cases that run
// in the child that RunThisCaseWithoutFileOverride starts under the
// superuser, where they pass, fail, or end as SKR_FIXTURE_CHILD_END tells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "common/WithoutFileOverride.h"

TEST(PassingSuite, Passes) { SUCCEED(); }

TEST(PassingSuite, Skips) { GTEST_SKIP() << "the fixture's first reason"; }

TEST(FailingSuite, Fails) { ADD_FAILURE() << "the fixture's failure"; }

TEST(FailingSuite, Skips) { GTEST_SKIP() << "the fixture's second reason"; }

TEST(ChildSuite, PassesWhereFileModesBind) {
  if (!FileModesBind()) return RunThisCaseWithoutFileOverride();
  SUCCEED();
}

TEST(ChildSuite, FailsWhereFileModesBind) {
  if (!FileModesBind()) return RunThisCaseWithoutFileOverride();
  ADD_FAILURE() << "the fixture's failure where file modes bind";
}

// "abort" ends the process by a signal; "exit" ends it with 0 before gtest
// writes any result. Unset, the case passes.
TEST(ChildSuite, EndsAsToldWhereFileModesBind) {
  if (!FileModesBind()) return RunThisCaseWithoutFileOverride();
  const char* told = std::getenv("SKR_FIXTURE_CHILD_END");
  const std::string_view end = told ? told : "";
  if (end == "abort") std::abort();
  if (end == "exit") std::exit(0);
}
