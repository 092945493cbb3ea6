/*
 * Per-step picture rules of four later kinds: each but the sharp advances its phase modulo its
 * cycle and maps it to a cell.
 */
#include "kinds/PlainKindsTwo.h"

#include <cstdlib>

void GameObjZigzag::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  if (ItsPhase > kLastFastPhase) {
    CurrentSpeedR = 0.5;
    ItsRotationMoment = 1;
    ItsPictIndexX = 1;
  } else {
    CurrentSpeedR = 3.2;
    ItsRotationMoment = 1000;  // past the turn wait's ceiling: never turns
    ItsPictIndexX = 0;
  }
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjCheckPoint::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  ItsPictIndexX = ItsPhase >= 12 ? 1 : 0;
  ItsPictIndexY = 0;
}

void GameObjCross::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  // Phases 0 to 11 give cells 6 down to 0 at phase 6, then back up to 5.
  ItsPictIndexX = std::abs(ItsPhase - 6);
  ItsPictIndexY = 0;
}

void GameObjSharp::EnemyStep() {
  ItsPictIndexX = 0;
  ItsPictIndexY = CurrentSpeedD % 16;
}
