// Heading arithmetic on the 32-step compass.
#include <gtest/gtest.h>

#include "engine/Numeric.h"

namespace {

// A heading, a signed step count and the heading expected after the turn.
struct TurnCase {
  Direction from;
  int steps;
  Direction expected;
};

TEST(Compass, TurnedWrapsBothWaysForAnyNumberOfSteps) {
  // Turns wrap modulo 32 either way: 30 + 100 = 130, less four turns of 32, is 2; 3 - 35 = -32 is
  // 0; a start out of range, as 40, becomes 8.
  const TurnCase cases[] = {
      {kNorth, 0, kNorth}, {31, 1, 0},
      {0, -1, 31},         {kEast, kSouth, kWest},
      {kWest, 16, kEast},  {5, 64, 5},
      {5, -64, 5},         {3, -35, 0},
      {30, 100, 2},        {kSouth, -kSouth, kNorth},
      {0, -33, 31},        {31, 31, 30},
      {-1, 0, 31},         {40, 0, 8},
  };
  for (const TurnCase& c : cases) {
    EXPECT_EQ(Turned(c.from, c.steps), c.expected) << c.from << " turned by " << c.steps;
  }
}

TEST(Compass, RelativeDirectionIsTheTurnFromTheHeading) {
  // The second argument is the heading, so a quarter turn gives 8 one way and 24 the other, and
  // the opposite direction gives 16.
  EXPECT_EQ(RelativeDirection(kEast, kNorth), 8);
  EXPECT_EQ(RelativeDirection(kNorth, kEast), 24) << "up is to the left of a craft heading right";
  EXPECT_EQ(RelativeDirection(kSouth, kSouth), 0);
  EXPECT_EQ(RelativeDirection(kNorth, kSouth), 16);
}

}  // namespace
