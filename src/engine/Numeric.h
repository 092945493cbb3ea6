#pragma once
#include <cmath>

// The engine's small value types and its one double-to-whole conversion.

// A heading on the 32-step clockwise compass: 0 up, 8 right, 16 down, 24 left.
using Direction = int;

inline constexpr int kCompassSteps = 32;
inline constexpr Direction kNorth = 0;       // up the field
inline constexpr Direction kNorthEast = 4;   // up and to the right
inline constexpr Direction kEast = 8;        // right
inline constexpr Direction kSouthEast = 12;  // down and to the right
inline constexpr Direction kSouth = 16;      // down the field
inline constexpr Direction kSouthWest = 20;  // down and to the left
inline constexpr Direction kWest = 24;       // left
inline constexpr Direction kNorthWest = 28;  // up and to the left

// Heading d turned by steps (clockwise when positive), back on the compass:
// Turned(31, 1) is 0 and Turned(0, -1) is 31, for any whole d and steps.
constexpr Direction Turned(Direction d, int steps) {
  const int t = (d + steps) % kCompassSteps;
  return t < 0 ? t + kCompassSteps : t;
}

// One compass step in radians (pi / 16), computed as the game always has:
// the arc cosine of 0 divided by 8.
inline const double kPi8 = std::acos(0.0) / 8.0;

// The conversion used wherever the game turns a double into a whole number
// without naming floor, integer division or nearest: round to nearest, half
// away from zero (2.5 -> 3, -2.5 -> -3).
inline int ToInt(double v) { return static_cast<int>(std::lround(v)); }

// The compass step of the vector (dx, dy) in field pixels (y grows downward).
// The zero vector gives 0; a heading exactly half-way goes to the next step
// clockwise. 32.5 keeps the value positive before the remainder is taken.
inline Direction DirectionOf(double dx, double dy) {
  if (dx == 0.0) return dy > 0.0 ? kSouth : kNorth;
  if (dy == 0.0) return dx > 0.0 ? kEast : kWest;
  const double a = std::atan2(dx, -dy);
  return static_cast<int>(std::floor(a / kPi8 + kCompassSteps + 0.5)) % kCompassSteps;
}

// The score counter's rule, one for the status strip and the replay
// harness: a whole number in 0..999999; an addition stops at the bounds, a
// multiplication floors and then stops at the bounds.
struct ScoreCount {
  static constexpr int kMax = 999'999;
  static int Add(int score, int points) {
    const long long v = static_cast<long long>(score) + points;
    return v < 0 ? 0 : (v > kMax ? kMax : static_cast<int>(v));
  }
  static int Multiply(int score, double factor) {
    const double v = std::floor(score * factor);
    // Kept inside the range before the conversion, which would otherwise be
    // undefined for a huge or non-finite product.
    if (!(v >= 0.0)) return 0;
    return v > kMax ? kMax : static_cast<int>(v);
  }
};

// A relative direction (RelativeDirection below): straight behind.
inline constexpr Direction kStraightBehind = kCompassSteps / 2;

// Direction d as seen from heading h: 0 ahead, kStraightBehind (16) behind,
// 1..15 to the right.
inline Direction RelativeDirection(Direction d, Direction h) { return Turned(d, -h); }
