/*
 * Runs one blast. GameSetup lets the variant pick its sheet, size and sound, then idles.
 * GameTrigger centres the blast and picks a random start column, and each GameStep advances one
 * frame until it is idle again.
 */
#include "engine/GameExplosion.h"

#include <cmath>

#include "engine/Numeric.h"
#include "engine/SoundPriority.h"
#include "platform/Random.h"
#include "support/App.h"

void GameExplosion::GameSetup() {
  ExplosionSetup();
  // Set-up, not the first blast during play, converts the sheet for drawing.
  if (ItsPicture) ItsPicture->PrepareForDrawing();
  GameReset();
}

void GameExplosion::GameTrigger(double x, double y) {
  // A second trigger while showing neither restarts the blast nor replays its sound.
  if (ItsPhase >= kTriggered) return;
  if (ItsSound) App()->ItsSoundPlayer->PushQueue(ItsSound, sound_priority::kEvent);
  // Centres the cell: 32 x 32 at (100, 50) draws from (84, 34).
  ItsPosX = ToInt(x) - ItsWidth / 2;
  ItsPosY = ToInt(y) - ItsHeight / 2;
  const double r = Rnd();
  ItsRandom = static_cast<int>(std::floor(r * 400.0)) % 4;
  ItsPhase = kTriggered;
}

void GameExplosion::DrawExplosion(Graphics& g) {
  if (ItsPhase < 0) return;
  g.DrawPicture(ItsPicture, ItsPosX, ItsPosY, ItsWidth, ItsHeight, FrameColumn() * ItsWidth,
                FrameRow() * ItsHeight, ItsWidth, ItsHeight);
}

bool GameExplosion::GameStep() {
  if (ItsPhase < kTriggered) return true;
  if (ItsPhase < kLastFrame) {
    ++ItsPhase;
    return false;
  }
  ItsPhase = kIdle;
  return true;
}

void GameExplosion::GameReset() { ItsPhase = kIdle; }
