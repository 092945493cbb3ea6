/*
 * Runs the player's fighter each step. ObjStep calls StepFree only while the fighter is free, then
 * sets attack and defense from the shield state, sounds the low-life alarm and picks the animation
 * cell from the phase. StepFree pushes the fighter back into its box or turns the held movement
 * keys into a heading and speed. It also fires through the field once the beam wait has run out,
 * and counts down the gift shield and the docking protection. BaseCommand, LockPosition and
 * SetSpeed act only in the matching status, and changes to life, shield type and repair-gift count
 * are sent to the field's info display.
 */
#include "engine/GameObjFighter.h"

#include <cmath>

#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosions.h"
#include "engine/GameField.h"
#include "engine/SoundPriority.h"
#include "support/App.h"
#include "support/KeyInput.h"

GameObjFighter::GameObjFighter() = default;
GameObjFighter::~GameObjFighter() = default;

void GameObjFighter::ObjSetup() {
  SetSourcePict(ObjFighterPicture);
  SetExplosion(std::make_shared<GameExplosionFighter>());
  ItsWidth = 32;
  ItsHeight = 32;
  ItsKeyCodeTable = kDefaultKeyCodes;
  ItsKeyScanner = std::make_unique<KeyScanner>();
  if (ShieldPicture) ShieldPicture->PrepareForDrawing();  // the ring's first draw comes during play
}

void GameObjFighter::ObjReset() {
  ItsMaxLife = 100;
  ItsBoundOut = 15.2;
  ItsBoundIn = 15.2;
  ItsAttack = 100;
  ItsDefense = 0;
  ItsLife = 1;  // the base repairs it to full before the first launch
  ItsGameField->SetInfoLife(ItsLife);
  ItsShieldType = GiftTypeCode::kNoShield;
  ItsGameField->SetInfoShield(ItsShieldType);
  ItsShieldBase = 0;
  ItsRepairGift = 0;
  ItsGameField->SetInfoGift(ItsRepairGift);
  CurrentPosX = 184.0;
  CurrentPosY = 310.0;
  CurrentSpeedR = 0.0;
  CurrentSpeedD = kNorth;
  ItsPictIndexX = 0;
  ItsPictIndexY = 0;
  ItsPhase = 0;
}

void GameObjFighter::StepFree() {
  // The box: a fighter outside is pushed back along one axis, keys unread.
  if (CurrentPosX < -16) {
    CurrentSpeedR = 3.0;
    CurrentSpeedD = kEast;
  } else if (CurrentPosX > 384) {
    CurrentSpeedR = 3.0;
    CurrentSpeedD = kWest;
  } else if (CurrentPosY < -16) {
    CurrentSpeedR = 3.0;
    CurrentSpeedD = kSouth;
  } else if (CurrentPosY > 284) {
    CurrentSpeedR = 3.0;
    CurrentSpeedD = kNorth;
  } else {
    // Opposite keys cancel: holding left and right gives h = 0, just as holding neither does.
    int h = 0;
    int v = 0;
    if (ItsKeyScanner->TestKey(ItsKeyCodeTable[kKeyRight])) h += 1;
    if (ItsKeyScanner->TestKey(ItsKeyCodeTable[kKeyLeft])) h -= 1;
    if (ItsKeyScanner->TestKey(ItsKeyCodeTable[kKeyDown])) v += 1;
    if (ItsKeyScanner->TestKey(ItsKeyCodeTable[kKeyUp])) v -= 1;
    // Up and right gives v = -1 and h = 1, so index (0) * 3 + 2 = 2, the north-east entry; no keys
    // give index 4, the coasting entry.
    const GameFighterMotion& m = kFighterMotion[(v + 1) * 3 + (h + 1)];
    if (m.direction >= 0) {
      CurrentSpeedD = m.direction;
      CurrentSpeedR = m.speed;
    } else {
      // Coasting keeps the heading and steps the speed down: 3.0 becomes 1.0, then 0.0 on the next
      // step.
      CurrentSpeedR = CurrentSpeedR > 1.0 ? 1.0 : 0.0;
    }
  }

  // A shot sets the wait to 2, and it counts 2 to 1 to 0 over the next two steps, so a held fire
  // key shoots on every third step.
  if (BeamWait > 0) {
    BeamWait = BeamWait - 1;
  } else if (ItsKeyScanner->TestKey(ItsKeyCodeTable[kKeyFire])) {
    ItsGameField->BeamRelease(CurrentPosX, CurrentPosY);
    BeamWait = 2;
  }

  // This runs only while free, so docking pauses the gift shield. It lasts one step past its
  // count: a blue shield's 150 runs down to 0, and the type is cleared on the following step.
  if (ItsShieldType > GiftTypeCode::kNoShield) {
    if (ItsShieldRemain > 0) {
      ItsShieldRemain = ItsShieldRemain - 1;
    } else {
      ItsShieldType = GiftTypeCode::kNoShield;
      ItsGameField->SetInfoShield(ItsShieldType);
    }
  }

  if (ItsShieldBase > 0) ItsShieldBase = ItsShieldBase - 1;
  // The phase cycles 0..15, and ObjStep maps it to picture columns 0..7.
  ItsPhase = (ItsPhase + 1) % 16;
}

void GameObjFighter::ObjStep() {
  if (ItsStatus == FighterStatusCode::kFree) {
    StepFree();
  } else if (ItsStatus == FighterStatusCode::kDocked) {
    if (ItsPhase > 0) ItsPhase = (ItsPhase + 1) % 16;  // run the animation out to frame 0
  }

  // Recomputed every step in any status, so an expired shield stops counting at once. Docking
  // protection (ShieldBase) outranks a yellow gift shield.
  if (ItsShieldBase > 0 || ItsShieldType == GiftTypeCode::kRedShield) {
    ItsAttack = 0;
    ItsDefense = 10000;
  } else if (ItsShieldType == GiftTypeCode::kYellowShield) {
    ItsAttack = 1000;
    ItsDefense = 100;
  } else {
    ItsAttack = 100;
    ItsDefense = 0;
  }

  // Phase 0 comes once per 16-step cycle, so the alarm is queued at most once every 16 steps while
  // life is below 34 and unprotected.
  if (ItsLife < 34 && ItsStatus == FighterStatusCode::kFree && ItsShieldBase == 0 && ItsPhase == 0) {
    App()->ItsSoundPlayer->PushQueue(AlartSound, sound_priority::kSignal);
  }

  ItsPictIndexX = ItsPhase / 2;
  ItsPictIndexY = 0;
}

// Only reports the current life to the display and does not change it.
void GameObjFighter::ObjHit() { ItsGameField->SetInfoLife(ItsLife); }

void GameObjFighter::DrawOverlay(Graphics& g) {
  int c = 0;
  int row = 0;
  // Docking protection is drawn from ring row 0 and counted by ShieldBase; a gift shield uses its
  // type as the row and its remaining steps as the count.
  if (ItsShieldBase >= 1) {
    c = ItsShieldBase;
    row = 0;
  } else if (ItsShieldType > GiftTypeCode::kNoShield) {
    c = ItsShieldRemain;
    row = ItsShieldType;
  } else {
    return;
  }
  if (c <= 30 && c % 6 == 0) return;  // blinks off during the last 30 steps
  // The 40 x 40 ring is drawn 3.5 pixels up and left of the 32 x 32 fighter's corner, which
  // centres it to within half a pixel.
  g.DrawPicture(ShieldPicture.get(), static_cast<int>(std::floor(CurrentPosX - 3.5)),
                static_cast<int>(std::floor(CurrentPosY - 3.5)), 40, 40, 0, row * 40, 40, 40);
}

void GameObjFighter::BaseCommand(int command) {
  switch (command) {
    case BaseCommandCode::kHold:
      // A hold while already docked refreshes the protection to 100 steps.
      if (ItsStatus == kObjActive || ItsStatus == FighterStatusCode::kDocked ||
          ItsStatus == FighterStatusCode::kFree) {
        ItsStatus = FighterStatusCode::kDocked;
        ItsShieldBase = 100;
      }
      break;
    case BaseCommandCode::kRelease:
      if (ItsStatus == FighterStatusCode::kDocked) {
        ItsStatus = FighterStatusCode::kFree;
        // The wait of 3 delays the first shot after launch to the fourth step.
        BeamWait = 3;
      }
      break;
    case BaseCommandCode::kTractor:
      if (ItsStatus == FighterStatusCode::kFree)
        ItsStatus = FighterStatusCode::kDocked;  // the tractor beam gives no protection
      break;
    default:
      break;
  }
}

// Returns true once life reaches the maximum: life 90 repaired by 20 is clamped to 100 and returns
// true. The repair sound is queued on every call, even when life was already full.
bool GameObjFighter::FighterRepair(int amount) {
  App()->ItsSoundPlayer->PushQueue(RepairSound, sound_priority::kSupply);
  ItsLife = ItsLife + amount;
  ItsGameField->SetInfoLife(ItsLife);
  if (ItsLife >= ItsMaxLife) {
    ItsLife = ItsMaxLife;
    return true;
  }
  return false;
}

void GameObjFighter::LockPosition(double x, double y) {
  // Only the docked fighter is placed by the base; in any other status the call is ignored.
  if (ItsStatus != FighterStatusCode::kDocked) return;
  CurrentPosX = x;
  CurrentPosY = y;
}

void GameObjFighter::SetSpeed(double speed, int direction) {
  if (ItsStatus != FighterStatusCode::kDocked) return;
  CurrentSpeedR = speed;
  CurrentSpeedD = direction;
}

bool GameObjFighter::PickupGift(int type) {
  // A free fighter always returns true, even for an unknown type, which then has no effect.
  if (ItsStatus != FighterStatusCode::kFree) return false;
  switch (type) {
    case GiftTypeCode::kRedShield:
    case GiftTypeCode::kYellowShield:
    case GiftTypeCode::kBlueShield:
      ItsShieldType = type;
      ItsGameField->SetInfoShield(ItsShieldType);
      // A blue shield lasts 150 counted steps; red and yellow last 300.
      ItsShieldRemain = type == GiftTypeCode::kBlueShield ? 150 : 300;
      ItsGameField->ScoreIncrese(10);
      break;
    case GiftTypeCode::kInstantRepair:
      if (ItsLife < ItsMaxLife) {
        ItsLife = ItsMaxLife;
        ItsGameField->SetInfoLife(ItsLife);
        ItsGameField->ScoreIncrese(5);
      } else {
        ItsGameField->ScoreIncrese(100);
      }
      break;
    case GiftTypeCode::kRepairGift:
      // At most two repair gifts are held; each one beyond that is turned into 300 points.
      if (ItsRepairGift < 2) {
        ItsRepairGift = ItsRepairGift + 1;
        ItsGameField->SetInfoGift(ItsRepairGift);
        ItsGameField->ScoreIncrese(5);
      } else {
        ItsGameField->ScoreIncrese(300);
      }
      break;
    case GiftTypeCode::kAreaKey:
      ItsGameField->GameCheckPoint();
      ItsGameField->ScoreIncrese(100);
      break;
    default:
      break;
  }
  return true;
}

// Hands over the held repair gifts and empties the stock and its display in the same call.
int GameObjFighter::TestRepairGift() {
  const int gifts = ItsRepairGift;
  ItsRepairGift = 0;
  ItsGameField->SetInfoGift(0);
  return gifts;
}

bool GameObjFighter::IsFighterVisible() {
  if (ItsStatus <= kObjReady) return false;
  // A blue gift shield hides the fighter, except while docking protection runs.
  return !(ItsShieldType == GiftTypeCode::kBlueShield && ItsShieldBase == 0);
}

void GameObjFighter::SetKeyCode(int k0, int k1, int k2, int k3, int k4, int k5) {
  // In KeySlot order: left, right, down, up, fire, sixth.
  ItsKeyCodeTable = {k0, k1, k2, k3, k4, k5};
}

bool GameObjFighter::IsFighterActive() { return ItsStatus == FighterStatusCode::kFree; }
