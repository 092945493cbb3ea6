/*
 * Runs the final boss on one phase counter: an intro that keeps its gun silent, plays a sound at
 * phase 16 and sets the battle attack when the phase wraps to 0, then a battle that releases
 * escorts from seven launchers on fixed phases. The phase also picks the eye's overlay column.
 */
#include "kinds/SuperBoss.h"

#include <algorithm>
#include <cmath>

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameSlave.h"
#include "engine/Numeric.h"
#include "engine/SoundPriority.h"
#include "kinds/SuperEscorts.h"
#include "platform/Random.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

namespace {
constexpr int kEyeSize = 32;
constexpr double kEyeInset = 48.5;  // puts the 32-pixel eye in the middle of the 128-pixel cell
}  // namespace

// Each launcher is stored under its index so BattleStep and ReleaseDiver can reach it; KindSetup
// must run before any battle step.
void GameObjSuperBoss::KindSetup() {
  ItsGameSlave[kShield] = AddLauncher<GameSlaveSuperShield>();
  ItsGameSlave[kMinionR] = AddLauncher<GameSlaveSuperMinionR>();
  ItsGameSlave[kMinionL] = AddLauncher<GameSlaveSuperMinionL>();
  ItsGameSlave[kStealthR] = AddLauncher<GameSlaveSuperStealthR>();
  ItsGameSlave[kStealthL] = AddLauncher<GameSlaveSuperStealthL>();
  ItsGameSlave[kRunnerR] = AddLauncher<GameSlaveSuperRunnerR>();
  ItsGameSlave[kRunnerL] = AddLauncher<GameSlaveSuperRunnerL>();
  // The eye's sheet is drawn in every paint: prepared now, not in the first paint.
  if (ObjSuperBossOvPicture) ObjSuperBossOvPicture->PrepareForDrawing();
}

void GameObjSuperBoss::KindReset() {
  ItsStartStatus = kIntro;
  ItsSilentMode = true;  // the gun is silent through the intro
  ItsPhase = kFirstPhase;
}

void GameObjSuperBoss::EnemyStep() {
  // Incremented before use, so no step ever sees the reset's kFirstPhase itself; the intro ends at
  // the first wrap to 0.
  ItsPhase = (ItsPhase + 1) % kCycle;
  if (ItsStartStatus == kIntro) {
    if (ItsPhase == 0) {
      ItsAttack = kBattleAttack;
      ItsSilentMode = false;
      ItsStartStatus = kBattle;
    } else if (ItsPhase == 16) {
      App()->ItsSoundPlayer->PushQueue(ObjBigBossSound, sound_priority::kEvent);
    }
  } else {
    BattleStep();
  }
  // The intro shows cells 1 to 15 on its phases 17 to 31; the battle cell 15.
  ItsPictIndexX = ItsStartStatus == kIntro ? std::max(ItsPhase - 16, 0) : 15;
  ItsPictIndexY = 0;
}

void GameObjSuperBoss::BattleStep() {
  // Per battle cycle: the shield at phases 8 and 24, a possible runner at 12, a possible diver at
  // 28, both minions at 30.
  switch (ItsPhase) {
    case 8:
    case 24:
      ItsGameSlave[kShield]->ReleaseSlave(false);
      break;
    case 12: {
      // A runner on about one cycle in five, either side alike.
      const double r = Rnd();
      if (r < 0.2) {
        const double side = Rnd();
        ItsGameSlave[side < 0.5 ? kRunnerR : kRunnerL]->ReleaseSlave(false);
      }
      break;
    }
    case 28:
      ReleaseDiver();
      break;
    case 30:
      ItsGameSlave[kMinionR]->ReleaseSlave(false);
      ItsGameSlave[kMinionL]->ReleaseSlave(false);
      break;
    default:
      break;
  }
}

void GameObjSuperBoss::ReleaseDiver() {
  GameObjFighter* fighter = ItsGameField->RefObjFighter();
  // No diver when the fighter is hidden or its squared distance reaches kDiverReach2.
  if (!fighter->IsFighterVisible() || GetDistance2(fighter) >= kDiverReach2) return;
  const int d = GetDirection(fighter, kNorth);
  // Headings below kSouth send the right stealth, others the left; exactly kSouth picks a side at
  // random.
  bool right = d < kSouth;
  if (d == kSouth) {
    const double r = Rnd();
    right = r < 0.5;
  }
  ItsGameSlave[right ? kStealthR : kStealthL]->ReleaseSlave(false);
}

bool GameObjSuperBoss::IsEyeLit() {
  GameObjFighter* fighter = ItsGameField->RefObjFighter();
  return fighter->IsFighterVisible() && GetDirection(fighter, kNorth) == ItsPhase;
}

void GameObjSuperBoss::DrawOverlay(Graphics& g) {
  const int row = IsEyeLit() ? 1 : 0;
  // The source column is the phase and the row is 1 when lit: phase 5, lit, reads the 32-pixel
  // square at 160, 32.
  g.DrawPicture(ObjSuperBossOvPicture, static_cast<int>(std::floor(CurrentPosX + kEyeInset)),
                static_cast<int>(std::floor(CurrentPosY + kEyeInset)), kEyeSize, kEyeSize,
                ItsPhase * kEyeSize, row * kEyeSize, kEyeSize, kEyeSize);
}
