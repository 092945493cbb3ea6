#pragma once
// The templates the kinds are made from, beside GameEnemyOf: each takes the
// kind's family table and its index in it.
#include <memory>

#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"

// A kind whose picture column runs with a step counter: every step first
// advances ItsPhase := (ItsPhase + 1) mod Cycle, then shows column
// ItsPhase / StepsPerCell; the row stays as the reset left it. The counter
// restarts at 0 at every reset, so the first step shows the frame of phase 1.
//   class GameObjFace : public GameAnimatedOf<kPlainKinds, plain_kind::kFace, 32, 4> {};  // 8 frames of 4
//   steps
// A kind with more to do overrides EnemyStep and calls Animate() where its
// own step puts the animation.
template <const auto& Table, int Index, int Cycle, int StepsPerCell = 1>
class GameAnimatedOf : public GameEnemyOf<Table, Index> {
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
template <const auto& Table, int Index, int Cycle, int StepsPerCell, int FirstWait, int Wait>
class GameTimedLauncherOf : public GameAnimatedOf<Table, Index, Cycle, StepsPerCell> {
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

// A kind whose picture row is its heading (column 0).
template <const auto& Table, int Index>
class GameHeadingKindOf : public GameEnemyOf<Table, Index> {
 protected:
  void EnemyStep() override {
    this->ItsPictIndexX = 0;
    this->ItsPictIndexY = this->CurrentSpeedD;
  }
};
