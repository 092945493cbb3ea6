#pragma once
// Nine plain kinds of the later areas: their constants and a per-step rule
// for the picture cell; the zigzag also switches speed and turning in a
// fixed cycle. The check point is the one that carries the area key (its
// stage gives it the gift); the runner is also the final boss's escort.
#include <iterator>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "kinds/AnimatedKind.h"

namespace plain_two {
enum Row { kZigzag, kCheckPoint, kPentagon, kRunner, kCross, kCrasher, kSharp, kHarf, kTrident, kCount };
}  // namespace plain_two

// clang-format off
inline constexpr GameEnemyRow kPlainKindsTwo[] = {
// sheet                    w    h  explosion                score   out    in  atk  def  life  speed  turn
  {&ObjZigzagPicture,      16,  16, GameExplosionKind::k16,     25,  8.0,  6.0,  65,   0,   80,   3.2,    1},  // GameObjZigzag
  {&ObjCheckPointPicture,  16,  16, GameExplosionKind::k16g,   100,  8.0,  8.0,  10,   0,   50,   1.0,    2},  // GameObjCheckPoint
  {&ObjPentagonPicture,    16,  16, GameExplosionKind::k16,     20,  8.0,  7.0, 150,  10,  300,   1.5,    1},  // GameObjPentagon
  {&ObjRunnerPicture,      16,  16, GameExplosionKind::k16,      5,  8.0,  3.0,  20,   1,   10,   5.0,    3},  // GameObjRunner
  {&ObjCrossPicture,       48,  48, GameExplosionKind::k48,     40, 24.0,  9.0, 350,  10,  600,   2.5,    1},  // GameObjCross
  {&ObjCrasherPicture,    128, 128, GameExplosionKind::k64,    150, 74.0, 53.0, 500,  50, 5000,   0.5,    2},  // GameObjCrasher
  {&ObjSharpPicture,       16,  16, GameExplosionKind::k16,     10,  8.0,  7.0, 200,   5,  300,   2.0,    5},  // GameObjSharp
  {&ObjHarfPicture,        16,  16, GameExplosionKind::k16,      5,  8.0,  6.0,  50,   5,  100,   2.5,    1},  // GameObjHarf
  {&ObjTridentPicture,     16,  16, GameExplosionKind::k16,     15,  8.0,  6.0,  15,   5,  500,   3.0,    3},  // GameObjTrident
};
// clang-format on
static_assert(std::size(kPlainKindsTwo) == plain_two::kCount, "one row per plain kind");

// A kind whose picture row is its heading (column 0).
template <const GameEnemyRow& Row>
class GameHeadingKindOf : public GameEnemyOf<Row> {
 protected:
  void EnemyStep() override {
    this->ItsPictIndexX = 0;
    this->ItsPictIndexY = this->CurrentSpeedD;
  }
};

// 30 fast steps on a held heading, then 15 slow ones turning one unit a step.
class GameObjZigzag : public GameAnimatedOf<kPlainKindsTwo[plain_two::kZigzag], 45> {
 public:
  static constexpr int kLastFastPhase = 29;

 protected:
  void KindReset() override { ItsPhase = kCycle - 1; }  // the first step is phase 0
  void EnemyStep() override;
};

// Shows its second cell on 4 steps of every 16.
class GameObjCheckPoint : public GameAnimatedOf<kPlainKindsTwo[plain_two::kCheckPoint], 16> {
 protected:
  void EnemyStep() override;
};

class GameObjPentagon : public GameAnimatedOf<kPlainKindsTwo[plain_two::kPentagon], 8> {};
class GameObjRunner : public GameHeadingKindOf<kPlainKindsTwo[plain_two::kRunner]> {};

// Swings over its 7 cells and back in 12 steps.
class GameObjCross : public GameAnimatedOf<kPlainKindsTwo[plain_two::kCross], 12> {
 protected:
  void EnemyStep() override;
};

class GameObjCrasher : public GameAnimatedOf<kPlainKindsTwo[plain_two::kCrasher], 8> {};

// Symmetric: headings d and d + 16 share a row.
class GameObjSharp : public GameEnemyOf<kPlainKindsTwo[plain_two::kSharp]> {
 protected:
  void EnemyStep() override;
};

class GameObjHarf : public GameHeadingKindOf<kPlainKindsTwo[plain_two::kHarf]> {};
class GameObjTrident : public GameHeadingKindOf<kPlainKindsTwo[plain_two::kTrident]> {};
