#pragma once
#include <cstdint>

// The game's one uniform generator in [0, 1). Draw once per expression:
// the order in which C++ evaluates arguments is open.
double Rnd();

namespace platform {

// A small, fully specified generator (splitmix64 seeding a xoshiro256**), so
// that a seeded game replays identically on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0x5EED5EEDull) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t NextBits();
  double Next();  // uniform in [0, 1), 53 bits

 private:
  std::uint64_t s_[4];
};

// Reseeds the generator behind Rnd(). The program seeds it from the clock at
// start-up; tests seed it with a fixed value.
void SeedRandom(std::uint64_t seed);

}  // namespace platform
