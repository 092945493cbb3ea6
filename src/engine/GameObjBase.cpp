/*
 * Drives the supply base as a state machine on its status. Each ObjStep runs the step for the
 * current status, then Patrol moves the base and may turn a leaving status into an ending one; the
 * sheet column follows ItsPhase. A game runs start, repair, launch and free flight. While the
 * fighter is free, the base catches it in range or, some steps after the scenario's end, fetches
 * it by tractor. Pulling in docks the fighter and adds its gifts, then the base repairs again or
 * leaves, and an ending status reports to the field through Finish. Most steps dereference the
 * fighter and the scenario without a check.
 */
#include "engine/GameObjBase.h"

#include <algorithm>
#include <cmath>

#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameScenario.h"
#include "engine/SoundPriority.h"
#include "support/App.h"

namespace {

// Both ranges are squared, to compare with GetDistance2.
constexpr double kCatchRange2 = 529.0;  // centres closer than 23 pixels
constexpr double kDockRange2 = 25.0;    // centres closer than 5 pixels

void Push(const SoundPtr& s, int priority) { App()->ItsSoundPlayer->PushQueue(s, priority); }

}  // namespace

void GameObjBase::ObjSetup() {
  SetSourcePict(ObjBasePicture);
  ItsWidth = 32;
  ItsHeight = 16;
}

void GameObjBase::ObjReset() {
  RepairRemain = 3;
  RepairSpeed = 2;
  // The field's repair display is refreshed on every reset.
  ItsGameField->SetInfoRepair(RepairRemain);
  AutoDockingWait = 300;
  FighterWait = 30;
  // Rising at speed 1 from y 316, the base reaches the patrol line at 284 after 32 steps.
  CurrentPosX = 184.0;  // below the bottom edge of the field
  CurrentPosY = 316.0;
  CurrentSpeedR = 0.0;
  CurrentSpeedD = kNorth;
  ItsPictIndexX = 0;
  ItsPictIndexY = 0;
  ItsPhase = 0;
}

void GameObjBase::SetFighter(GameObjFighter* fighter) { ItsObjFighter = fighter; }

void GameObjBase::SetScenario(GameScenario* scenario) { ItsGameScenario = scenario; }

bool GameObjBase::IsFighterFree() { return ItsStatus == kFighterFree; }

void GameObjBase::Leave() {
  // South at speed 1; Patrol ends the leaving once y passes 316.
  CurrentSpeedR = 1.0;
  CurrentSpeedD = kSouth;
}

void GameObjBase::HoldPosition() {
  // Puts the fighter's centre on the base's centre.
  ItsObjFighter->LockPosition(CurrentPosX, CurrentPosY - 8.0);
}

void GameObjBase::Steer(bool tractor) {
  // These point from the fighter to the base, so a positive dy means the base lies below the
  // fighter.
  const double dx = RefCenterX() - ItsObjFighter->RefCenterX();
  const double dy = RefCenterY() - ItsObjFighter->RefCenterY();
  Direction d = kNorth;
  // There is a 2-pixel dead zone on each axis; when the fighter is inside both, its speed is left
  // unchanged. Without the tractor a diagonal offset uses only south-east or south-west, e.g. dx
  // 10 and dy 10 give south-east.
  if (dy > 2 && (dx > 2 || dx < -2)) {
    if (tractor) {
      d = DirectionOf(dx, dy);  // both components are non-zero here
    } else {
      d = dx > 2 ? kSouthEast : kSouthWest;
    }
  } else if (dy > 2) {
    d = kSouth;
  } else if (dy < -2) {
    d = kNorth;  // a fighter below the base is first lifted straight up
  } else if (dx > 2) {
    d = kEast;
  } else if (dx < -2) {
    d = kWest;
  } else {
    return;
  }
  // Every direction is steered at speed 2.
  ItsObjFighter->SetSpeed(2.0, d);
}

void GameObjBase::StepFree() {
  // After the fighter dies the base waits FighterWait steps (30 from reset), then leaves toward
  // game over.
  if (ItsObjFighter->IsObjDead()) {
    if (FighterWait > 0) {
      FighterWait = FighterWait - 1;
    } else {
      Leave();
      ItsStatus = kLeavingOver;
    }
    return;
  }
  // The countdown (300 from reset) runs only after the scenario's end. It is tested before the
  // catch, so on the step it reaches zero the tractor takes precedence over a catch.
  if (ItsGameScenario->IsScenarioEnd() && AutoDockingWait > 0) AutoDockingWait = AutoDockingWait - 1;
  if (AutoDockingWait == 0) {
    Push(AutoDockingSound, sound_priority::kEvent);
    ItsObjFighter->BaseCommand(BaseCommandCode::kTractor);
    ItsStatus = kTractor;
  } else if (GetDistance2(ItsObjFighter) < kCatchRange2) {
    Catch();
  }
}

void GameObjBase::Catch() {
  // The fighter is held, under the docking protection, and pulled in.
  Push(BaseCatchSound, sound_priority::kEvent);
  ItsObjFighter->BaseCommand(BaseCommandCode::kHold);
  ItsStatus = kPullingIn;
}

void GameObjBase::Finish(int endStatus, bool carryingFighter) {
  ItsGameField->GameEnd(endStatus);
  CurrentSpeedR = 0.0;
  CurrentSpeedD = kNorth;
  if (carryingFighter) ItsObjFighter->SetSpeed(0.0, kNorth);  // a destroyed fighter is left alone
  ItsStatus = kObjDead;
}

void GameObjBase::StepPullIn() {
  if (ItsObjFighter->IsObjDead()) {
    if (FighterWait > 0) {
      FighterWait = FighterWait - 1;
      AdvancePhase();
    } else {
      Leave();
      ItsStatus = kLeavingOver;
    }
    return;
  }
  // Until the centres are within 5 pixels, the base keeps steering the fighter without the tractor
  // and animating.
  if (GetDistance2(ItsObjFighter) >= kDockRange2) {
    Steer(false);
    AdvancePhase();
    return;
  }
  // Docked: the carried repair gifts join the stock, at most 20.
  Push(BaseInSound, sound_priority::kEvent);
  // With 3 in stock and 18 gifts, the stock is capped at 20, not 21; then one repair is taken,
  // leaving 19.
  RepairRemain = std::min(RepairRemain + ItsObjFighter->TestRepairGift(), 20);
  // Repairing does not advance the phase, so 7 shows sheet column 1 throughout.
  ItsPhase = 7;
  if (!ItsGameScenario->IsScenarioEnd()) {
    // With no repairs left, the base leaves and the game ends.
    if (RepairRemain < 1) {
      Leave();
      ItsStatus = kLeavingEnd;
    } else {
      RepairRemain = RepairRemain - 1;
      ItsStatus = kRepairing;
    }
  } else {
    Leave();
    ItsStatus = kLeavingClear;  // no repair spent
  }
  ItsGameField->SetInfoRepair(RepairRemain);
}

void GameObjBase::StepStart() {
  // The fighter may be absent at start; when it is present, it is held on the base.
  if (ItsObjFighter) ItsObjFighter->BaseCommand(BaseCommandCode::kHold);
  CurrentSpeedR = 1.0;  // heading north since the reset: the base rises
  ItsPhase = 7;
  ItsStatus = kRepairing;
}

void GameObjBase::StepRepairing() {
  HoldPosition();
  // The fighter is held in place each step until FighterRepair returns true.
  if (ItsObjFighter->FighterRepair(RepairSpeed)) {
    Push(BaseOutSound, sound_priority::kEvent);
    ItsObjFighter->SetSpeed(5.0, kNorth);
    ItsStatus = kLaunching;
  }
}

void GameObjBase::StepLaunching() {
  // Full speed out of the base, slower near the top of it, then free.
  const double y = ItsObjFighter->RefPosY();
  // These thresholds apply to the fighter's top edge: it flies at speed 5 above the base, at speed
  // 3 between 260 and 250, and is released at 250 or higher.
  if (y > 260) {
    AdvancePhase();
  } else if (y > 250) {
    ItsObjFighter->SetSpeed(3.0, kNorth);
    AdvancePhase();
  } else {
    ItsObjFighter->BaseCommand(BaseCommandCode::kRelease);
    ItsPhase = 0;
    ItsStatus = kFighterFree;
  }
}

void GameObjBase::StepTractor() {
  if (GetDistance2(ItsObjFighter) < kCatchRange2) {
    Catch();
  } else {
    // The tractor sound is queued on every step that the fighter is out of range.
    Push(TractorSound, sound_priority::kSupply);
    Steer(true);
  }
  // The phase also advances on the step of the catch.
  AdvancePhase();
}

void GameObjBase::ObjStep() {
  switch (ItsStatus) {
    case kStart:
      StepStart();
      break;
    case kRepairing:
      StepRepairing();
      break;
    case kLaunching:
      StepLaunching();
      break;
    case kFighterFree:
      StepFree();
      break;
    case kPullingIn:
      StepPullIn();
      break;
    case kTractor:
      StepTractor();
      break;
    case kLeavingEnd:
    case kLeavingClear:
      HoldPosition();
      break;
    case kLeavingOver:
      break;
    case kEndingEnd:
      Finish(EndStatusCode::kGameEnd, true);
      break;
    case kEndingOver:
      // Game over clears the score first. A clear adds 500 per remaining repair, e.g. 4 repairs
      // give 2000.
      ItsGameField->ScoreReset();
      Finish(EndStatusCode::kGameOver, false);
      break;
    case kEndingClear:
      ItsGameField->ScoreIncrese(RepairRemain * 500);
      Finish(EndStatusCode::kGameClear, true);
      break;
    default:
      break;
  }
  // Patrol runs after every status step, including the one on which Finish has just made the base
  // dead.
  Patrol();
  // ItsPhase runs 0 to 7, so the column is 0 or 1.
  ItsPictIndexX = ItsPhase / 4;
  ItsPictIndexY = 0;
}

void GameObjBase::Patrol() {
  // Up to the patrol line, then to and fro along the bottom; a base that
  // leaves downwards ends its leaving once it is below the field.
  switch (CurrentSpeedD) {
    case kNorth:
      // Clamping to 284 keeps the patrol line exact after overshooting it.
      if (CurrentPosY <= 284) {
        CurrentPosY = 284.0;
        CurrentSpeedR = 0.5;
        CurrentSpeedD = kEast;
      }
      break;
    case kEast:
      // The patrol swings between x 34 and x 334 at speed 0.5.
      if (CurrentPosX >= 334) CurrentSpeedD = kWest;
      break;
    case kWest:
      if (CurrentPosX <= 34) CurrentSpeedD = kEast;
      break;
    case kSouth:
      // The ending status set here runs its own step on the next ObjStep.
      if (CurrentPosY > 316) {
        if (ItsStatus == kLeavingEnd)
          ItsStatus = kEndingEnd;
        else if (ItsStatus == kLeavingOver)
          ItsStatus = kEndingOver;
        else if (ItsStatus == kLeavingClear)
          ItsStatus = kEndingClear;
      }
      break;
    default:
      break;
  }
}

void GameObjBase::DrawTractor(Graphics& g) {
  if (ItsStatus != kTractor) return;
  const int fx = ToInt(ItsObjFighter->RefCenterX());
  const int fy = ToInt(ItsObjFighter->RefCenterY());
  const int bx = ToInt(RefCenterX());
  const int by = ToInt(RefCenterY());
  // The offsets centre each pen on the line between the centres.
  g.ForeColor = 0x0000FF;
  g.PenWidth = 4;
  g.PenHeight = 4;
  g.DrawLine(fx - 2, fy - 2, bx - 2, by - 2);
  g.ForeColor = (ItsPhase % 4 == 2 || ItsPhase % 4 == 3) ? 0x0099FF : 0x0000FF;
  g.PenWidth = 2;
  g.PenHeight = 2;
  g.DrawLine(fx - 1, fy - 1, bx - 1, by - 1);
}
