/*
 * Steps the jaws and the edge wheel once per tick against the field's fighter. The jaws run a
 * phase counter: armed, it steers and waits for the visible fighter within squared distance 2000,
 * then lunges at defence 1000 and speed 5.0, snaps with a sound and the table's values, stays open
 * until the fighter hides or leaves squared distance 3000, and closes back to armed. The edge
 * wheel moves its edge phase by one toward full or empty and derives reach and attack from it.
 */
#include "kinds/JawsEdgeWheel.h"

#include <cstdlib>

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "engine/SoundPriority.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

void GameObjJaws::EnemyStep() {
  GameObjFighter* fighter = ItsGameField->RefObjFighter();
  const bool visible = fighter->IsFighterVisible();
  switch (ItsPhase) {
    case kArmedPhase:
      if (visible && GetDistance2(fighter) < kLungeReach2) {
        ItsDefense = 1000;
        CurrentSpeedR = 5.0;
        ItsPhase = 1;
      }
      break;
    case 1:
    case 2:
      ++ItsPhase;
      break;
    case kSnapPhase:
      App()->ItsSoundPlayer->PushQueue(ObjJawsSound, sound_priority::kEvent);
      ItsDefense = kRow.defense;  // back to the table's defence 5 and speed 2.0
      CurrentSpeedR = kRow.speed;
      ItsPhase = kOpenPhase;
      break;
    case kOpenPhase:
      if (!visible || GetDistance2(fighter) > kOpenReach2) ItsPhase = 5;
      break;
    case 5:
    case 6:
      ++ItsPhase;
      break;
    // Phase 7, the last closing step, lands here and rearms the jaws.
    default:
      ItsPhase = kArmedPhase;
      break;
  }
  if (ItsPhase == kArmedPhase) Steer(fighter, visible);
  // Phases 0 to 7 map to columns 0, 1, 2, 3, 4, 3, 2, 1, so the mouth opens and closes
  // symmetrically; for example, phase 6 gives 4 - 2 = 2.
  ItsPictIndexX = 4 - std::abs(ItsPhase - 4);
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjJaws::Steer(GameObj* fighter, bool visible) {
  if (!visible) {
    ItsRotationMoment = 1;
    return;
  }
  const int g = GetDirection(fighter, CurrentSpeedD);
  if (ItsRotationMoment < 2 && g == 0) {
    ItsRotationMoment = kHeld;  // dead ahead: hold the heading
  } else if (ItsRotationMoment >= 2 && std::abs(g - kStraightBehind) < 11) {
    ItsRotationMoment = 1;  // more than 5 units off: turn one unit a step
  }
}

void GameObjEdgeWheel::KindReset() {
  GameAnimatedOf::KindReset();
  ItsEdgeMode = kEdgeShrinking;
  ItsEdgePhase = 0;
}

void GameObjEdgeWheel::EnemyStep() {
  GameObjFighter* fighter = ItsGameField->RefObjFighter();
  ItsEdgeMode = fighter->IsFighterVisible() && GetDistance2(fighter) < kNear2 ? kEdgeGrowing : kEdgeShrinking;
  if (ItsEdgeMode == kEdgeGrowing) {
    if (ItsEdgePhase < kFullEdge) ++ItsEdgePhase;
  } else if (ItsEdgePhase > 0) {
    --ItsEdgePhase;
  }
  // Kept: the edge grows in whole pixels, one every third phase.
  ItsBoundOut = ItsEdgePhase / 3 + 10;  // NOLINT(bugprone-integer-division)
  // At full edge 14, the outer bound is 14 / 3 + 10 = 14 and the attack is 190. At phase 0 they
  // fall to 10 and 50.
  ItsAttack = ItsEdgePhase * 10 + 50;
  Animate();
  ItsPictIndexY = ItsEdgePhase / 3;
}
