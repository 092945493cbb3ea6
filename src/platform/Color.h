#pragma once
#include <cstdint>

// A colour as &hRRGGBB, the way every drawing call of the game names it.
using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
         static_cast<Color>(b & 0xFF);
}
constexpr int RedOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c & 0xFF); }

// Pure white: the empty pixel of every sprite sheet and transparent picture.
inline constexpr Color kPureWhite = 0xFFFFFF;
