#pragma once
#include "engine/GameObjEnemy.h"

// A kind whose picture column runs with a step counter: every step first
// advances ItsPhase := (ItsPhase + 1) mod Cycle, then shows column
// ItsPhase / StepsPerCell; the row stays as the reset left it. The counter
// restarts at 0 at every reset, so the first step shows the frame of phase 1.
//   class GameObjFace : public GameAnimatedOf<kOwnKinds[kFace], 32, 4> {};  // 8 frames of 4 steps
// A kind with more to do overrides EnemyStep and calls Animate() where its
// own step puts the animation.
template <const GameEnemyRow& Row, int Cycle, int StepsPerCell = 1>
class GameAnimatedOf : public GameEnemyOf<Row> {
 public:
  static constexpr int kCycle = Cycle;
  static constexpr int kStepsPerCell = StepsPerCell;

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = 0; }
  void EnemyStep() override { Animate(); }

  void Animate() {
    ItsPhase = (ItsPhase + 1) % Cycle;
    this->ItsPictIndexX = ItsPhase / StepsPerCell;
  }

  int ItsPhase = 0;
};
