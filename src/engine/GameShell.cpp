/*
 * Moves, draws and retires one enemy bullet. ShellRelease launches only a free shell, starting it
 * a distance ahead of a point along its angle. GameMove advances a flying shell and frees it once
 * it leaves the field by 12 pixels. GameHit frees it with a sound. SetPowerLevel sets its colour
 * and attack from the difficulty level, and GameReset puts it back to a free shell at normal
 * power.
 */
#include "engine/GameShell.h"

#include <cmath>

#include "assets/GameSoundsModule.h"
#include "engine/GameCodes.h"
#include "engine/Numeric.h"
#include "engine/SoundPriority.h"
#include "support/App.h"

namespace {
constexpr double kShellSpeed = 3.5;
constexpr double kHalfCell = 2.0;  // the centre is 2 pixels in from the 4 x 4 cell's corner
}  // namespace

// Qualified: a constructor runs this class's GameReset, never a subclass's.
GameShell::GameShell() { GameShell::GameReset(); }

void GameShell::GameMove() {
  if (ItsStatus < kFlying) return;
  // The angle is clockwise from up: angle 0 moves the shell 3.5 pixels up, and pi / 2 moves it 3.5
  // pixels right.
  CurrentPosX = CurrentPosX + CurrentSpeedR * std::sin(CurrentSpeedD);
  CurrentPosY = CurrentPosY - CurrentSpeedR * std::cos(CurrentSpeedD);
  if (CurrentPosX < -12.0 || CurrentPosX > 408.0 || CurrentPosY < -12.0 || CurrentPosY > 308.0)
    ItsStatus = kFree;
}

void GameShell::ShellRelease(double x, double y, double angle, double advance) {
  // A shell already flying ignores a new release.
  if (ItsStatus >= kFlying) return;
  CurrentSpeedR = kShellSpeed;
  CurrentSpeedD = angle;
  // The start is pushed out along the heading by advance, then moved from centre to cell corner by
  // the half cell.
  CurrentPosX = x + advance * std::sin(angle) - kHalfCell;
  CurrentPosY = y - advance * std::cos(angle) - kHalfCell;
  ItsStatus = kFlying;
}

void GameShell::DrawShell(Graphics& g) {
  if (ItsStatus < kFlying) return;
  // The green level rises with power: 51, 153 and 255 for powers 0, 1 and 2.
  g.ForeColor = RGB(255, 51 + 102 * ItsPowerLevel, 0);
  g.PenWidth = 1;
  g.PenHeight = 1;
  g.FillRect(ToInt(CurrentPosX + 1.0), ToInt(CurrentPosY + 1.0), 2, 2);
}

void GameShell::GameHit() {
  App()->ItsSoundPlayer->PushQueue(ShellSound, sound_priority::kHit);
  ItsStatus = kFree;
}

bool GameShell::IsShellBusy() { return ItsStatus >= kFlying; }

double GameShell::RefCenterX() { return CurrentPosX + kHalfCell; }

double GameShell::RefCenterY() { return CurrentPosY + kHalfCell; }

void GameShell::GameReset() {
  ItsStatus = kFree;
  ItsPowerLevel = 2;
  ItsAttack = 10;
}

int GameShell::RefAttack() { return ItsAttack; }

void GameShell::SetPowerLevel(int level, bool lucky) {
  switch (level) {
    case DifficultyLevelCode::kVeryEasy:
      ItsPowerLevel = 0;
      ItsAttack = 2;
      break;
    case DifficultyLevelCode::kEasy:
      ItsPowerLevel = 1;
      // A lucky game takes one point off the bullet's attack at easy and normal levels; the very
      // easy level's attack of 2 is not changed.
      ItsAttack = lucky ? 4 : 5;
      break;
    default:
      ItsPowerLevel = 2;
      ItsAttack = lucky ? 9 : 10;
      break;
  }
}
