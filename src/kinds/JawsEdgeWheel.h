#pragma once
// Two kinds that answer the fighter's nearness with a small state machine:
// the jaws lunge and snap when it comes close, the edge wheel grows its edge
// (wider reach, harder hit) while it stays near.
#include <iterator>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "kinds/KindBases.h"

namespace jaws_kinds {
enum Row { kJaws, kEdgeWheel, kCount };
}  // namespace jaws_kinds

// clang-format off
inline constexpr GameEnemyRow kJawsEdgeWheelKinds[] = {
// sheet                  w   h  explosion               score   out    in  atk  def  life  speed  turn
  {&ObjJawsPicture,      64, 64, GameExplosionKind::k32,    40, 32.0,  6.0, 300,   5,  200,   2.0, 1000},  // GameObjJaws
  {&ObjEdgeWheelPicture, 32, 32, GameExplosionKind::k32,    30, 10.0, 10.0,  50,   0,  200,   2.3,    2},  // GameObjEdgeWheel
};
// clang-format on
static_assert(std::size(kJawsEdgeWheelKinds) == jaws_kinds::kCount, "one row per kind");

// Phase 0 armed; 1, 2 lunging; 3 the snap; 4 open while the fighter stays
// near; 5, 6, 7 closing. Holds its heading while the fighter lies ahead.
class GameObjJaws : public GameEnemyOf<kJawsEdgeWheelKinds, jaws_kinds::kJaws> {
 public:
  static constexpr double kLungeReach2 = 2000.0;
  static constexpr double kOpenReach2 = 3000.0;
  static constexpr int kHeld = 1000;  // a turn period the base never reaches
  // Its phase's modes; the others count the lunge and the closing on.
  static constexpr int kArmedPhase = 0;
  static constexpr int kSnapPhase = 3;
  static constexpr int kOpenPhase = 4;

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = kArmedPhase; }
  void EnemyStep() override;

  int ItsPhase = kArmedPhase;

 private:
  void Steer(GameObj* fighter, bool visible);
};

// The edge grows one stage a step (to 14) while the visible fighter is
// within 80 pixels and shrinks (to 0) otherwise.
class GameObjEdgeWheel : public GameAnimatedOf<kJawsEdgeWheelKinds, jaws_kinds::kEdgeWheel, 8> {
 public:
  static constexpr double kNear2 = 6400.0;
  static constexpr int kFullEdge = 14;
  // Its edge mode (ItsEdgeMode), as the last step found the fighter.
  static constexpr int kEdgeShrinking = 0;  // hidden or not within 80 pixels
  static constexpr int kEdgeGrowing = 1;    // visible and within 80 pixels

  int EdgeMode() const { return ItsEdgeMode; }
  int EdgePhase() const { return ItsEdgePhase; }

 protected:
  void KindReset() override;
  void EnemyStep() override;

  int ItsEdgeMode = kEdgeShrinking;
  int ItsEdgePhase = 0;
};
