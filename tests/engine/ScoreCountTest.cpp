// The score counter's one rule, and the replay harness's score following it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Numeric.h"
#include "engine/Replay.h"

namespace {

// The cases pin ScoreCount::Add to the range 0..999'999. For example, 999'990 + 20 stops at
// 999'999 and 5 - 20 stops at 0. Adding the largest int to the top score still gives 999'999, so
// the sum must not wrap.
TEST(ScoreCount, AnAdditionStopsAtZeroAndAtTheTop) {
  struct Case {
    int score, points, expected;
  };
  const Case cases[] = {{0, 10, 10},
                        {999'990, 20, 999'999},
                        {5, -20, 0},
                        {999'999, 0, 999'999},
                        {999'999, 2'147'483'647, 999'999}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreCount::Add(c.score, c.points), c.expected) << c.score << " + " << c.points;
  }
}

// Multiply floors the product, so 7 x 0.5 = 3.5 gives 3 and 2 x 0.7 = 1.4 gives 1. An overflowing
// factor gives the top, and a negative or NaN factor gives 0.
TEST(ScoreCount, AMultiplicationFloorsAndStaysInRange) {
  struct Case {
    int score;
    double factor;
    int expected;
  };
  const Case cases[] = {{7, 0.5, 3},  {999, 0.5, 499},
                        {10, 0.0, 0}, {5, 1e300, 999'999},
                        {5, -1.0, 0}, {5, std::numeric_limits<double>::quiet_NaN(), 0},
                        {2, 0.7, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreCount::Multiply(c.score, c.factor), c.expected) << c.score << " x " << c.factor;
  }
}

// ReplayScore's counter keeps that rule across calls: 7 halved after the reset is 3, then -5 stops
// at 0.
TEST(ScoreCount, TheReplayScoreFollowsTheRule) {
  ReplayScore s;
  s.CounterIncrease(999'990);
  s.CounterIncrease(20);
  EXPECT_EQ(s.GetScore(), 999'999);
  s.CounterReset();
  s.CounterIncrease(7);
  s.CounterMultiplication(0.5);
  EXPECT_EQ(s.GetScore(), 3);
  s.CounterIncrease(-5);
  EXPECT_EQ(s.GetScore(), 0);
  s.CounterIncrease(5);
  s.CounterMultiplication(1e300);
  EXPECT_EQ(s.GetScore(), 999'999);
}

}  // namespace
