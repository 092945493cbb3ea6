#pragma once
// The codes the window, the field, the supply base and the area selector pass
// between them.

// GameField::GameCommand codes besides the digits 0 to 9.
namespace GameCommandCode {
inline constexpr int kUp = 10;
inline constexpr int kRight = 11;
inline constexpr int kDown = 12;
inline constexpr int kLeft = 13;
inline constexpr int kTestArea = 20;
inline constexpr int kConfirm = 30;
}  // namespace GameCommandCode

// The field's EndStatus, as GameField::GameEnd takes it and the area
// selector's GameEnd reads it. 0 while a game has not ended.
namespace EndStatusCode {
inline constexpr int kGameEnd = 1;    // carried off with no repairs left
inline constexpr int kGameOver = 2;   // the fighter was destroyed
inline constexpr int kGameClear = 3;  // the area was cleared
}  // namespace EndStatusCode
