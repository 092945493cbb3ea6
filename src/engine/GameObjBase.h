#pragma once
#include "engine/GameObj.h"

class GameObjFighter;
class GameScenario;

// The supply base: rises with the new fighter, repairs and launches it,
// patrols the bottom of the field, catches the free fighter within 23 pixels,
// pulls it in and docks it, fetches it with its tractor beam 300 steps after
// the scenario's end, and ends the game with its end status.
class GameObjBase : public GameObj {
 public:
  // Base statuses beyond the common ones.
  static constexpr int kStart = 1, kRepairing = 2, kLaunching = 3, kFighterFree = 4, kPullingIn = 5,
                       kTractor = 6, kLeavingEnd = 10, kEndingEnd = 11, kLeavingOver = 12, kEndingOver = 13,
                       kLeavingClear = 14, kEndingClear = 15;

  virtual void SetFighter(GameObjFighter* fighter);
  virtual void SetScenario(GameScenario* scenario);
  virtual void DrawTractor(Graphics& g);
  virtual bool IsFighterFree();

  // Read-only views of our own, for tests and replays.
  int RefRepairRemain() const { return RepairRemain; }
  int AnimationPhase() const { return ItsPhase; }
  int RefFighterWait() const { return FighterWait; }
  int RefAutoDockingWait() const { return AutoDockingWait; }

 protected:
  void ObjStep() override;
  void ObjReset() override;
  void ObjSetup() override;

  GameObjFighter* ItsObjFighter = nullptr;  // owned by the field
  int ItsPhase = 0;
  int RepairRemain = 0;
  int RepairSpeed = 0;
  GameScenario* ItsGameScenario = nullptr;  // owned by the selector
  int FighterWait = 0;
  int AutoDockingWait = 0;

 private:
  // One step of each status, called by ObjStep; then Patrol moves the base.
  void StepStart();
  void StepRepairing();
  void StepLaunching();
  void StepFree();
  void StepPullIn();
  void StepTractor();
  void Patrol();
  void Steer(bool tractor);
  void AdvancePhase() { ItsPhase = (ItsPhase + 1) % 8; }
  void Leave();
  void HoldPosition();
  void Catch();
  void Finish(int endStatus, bool carryingFighter);  // reports the end and is gone
};
