#pragma once
#include <memory>

#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"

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

// An animated kind with one launcher it tries on a timer: first on step
// FirstWait + 1 after a reset, then every Wait + 1 steps. The kind's
// KindSetup makes the launcher into ItsGameSlave.
template <const GameEnemyRow& Row, int Cycle, int StepsPerCell, int FirstWait, int Wait>
class GameTimedLauncherOf : public GameAnimatedOf<Row, Cycle, StepsPerCell> {
 public:
  static constexpr int kFirstWait = FirstWait;
  static constexpr int kWait = Wait;

 protected:
  void KindReset() override {
    this->ItsPhase = 0;
    ItsSlaveWait = kFirstWait;
  }
  void EnemyStep() override {
    // The wait restarts whether or not the launcher's enemy could go.
    if (ItsSlaveWait < 1) {
      ItsGameSlave->ReleaseSlave(false);
      ItsSlaveWait = kWait;
    } else {
      ItsSlaveWait = ItsSlaveWait - 1;
    }
    this->Animate();
  }

  std::shared_ptr<GameSlave> ItsGameSlave;
  int ItsSlaveWait = 0;
};
