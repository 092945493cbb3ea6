#include <gtest/gtest.h>

#include "platform/Random.h"

// The generator is part of every replay: its first outputs for a seed are pinned
// (computed independently from the published splitmix64 / xoshiro256** definitions).
TEST(RandomGenerator, FirstOutputsForSeed12345ArePinned) {
  platform::RandomGenerator gen(12345);
  EXPECT_EQ(gen.NextBits(), 0xbe6a36374160d49bull);
  EXPECT_EQ(gen.NextBits(), 0x214aaa0637a688c6ull);
  EXPECT_EQ(gen.NextBits(), 0xf69d16de9954d388ull);
}

TEST(RandomGenerator, NextUsesTheTop53Bits) {
  platform::RandomGenerator gen(12345);
  EXPECT_DOUBLE_EQ(gen.Next(), 0.7438081631565894);
  EXPECT_DOUBLE_EQ(gen.Next(), 0.13004553462783452);
}

TEST(RandomGenerator, ReseedingReplaysTheSameSequenceForRnd) {
  platform::SeedRandom(99);
  double first[8];
  for (double& v : first) v = Rnd();
  platform::SeedRandom(99);
  for (double v : first) EXPECT_EQ(Rnd(), v);
  platform::SeedRandom(12345);
}

TEST(RandomGenerator, StaysWithinZeroToOne) {
  platform::RandomGenerator gen(7);
  for (int i = 0; i < 100000; ++i) {
    const double v = gen.Next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}
