/*
 * Seed spreads one 64-bit value over four words of state by successive SplitMix64 steps. NextBits
 * advances that state with shifts, xors and rotations and returns a scrambled word. Next keeps the
 * top 53 bits as a double. Rnd and SeedRandom share one function-local generator, which runs on
 * its default seed until SeedRandom is called.
 */
#include "Random.h"

namespace platform {
namespace {
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomGenerator& GameGenerator() {
  static RandomGenerator generator;
  return generator;
}
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  std::uint64_t state = seed;
  for (auto& s : s_) s = SplitMix64(state);
}

std::uint64_t RandomGenerator::NextBits() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The largest result is (2^53 − 1) / 2^53, so 1 is never reached.
double RandomGenerator::Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

void SeedRandom(std::uint64_t seed) { GameGenerator().Seed(seed); }

}  // namespace platform

double Rnd() { return platform::GameGenerator().Next(); }
