#pragma once
#include <memory>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Sound.h"

// The eight-frame blast shown where an object is destroyed. The exploding
// object owns it; the field's explosion ring shares it while it is shown.
// Frame k is drawn from row min(k, 3) and column (k + the random column) mod 4
// of a 4 x 4 sheet; the variants only choose sheet, cell size and sound.
class GameExplosion {
 public:
  // Its phase while idle and when just triggered; then frames 0 to kLastFrame.
  static constexpr int kIdle = -2;
  static constexpr int kTriggered = -1;
  static constexpr int kLastFrame = 7;

  GameExplosion() = default;
  virtual ~GameExplosion() = default;
  GameExplosion(const GameExplosion&) = delete;
  GameExplosion& operator=(const GameExplosion&) = delete;

  virtual void GameSetup();
  virtual void GameTrigger(double x, double y);
  virtual void DrawExplosion(Graphics& g);

 protected:
  virtual void ExplosionSetup() {}

 public:
  // True when finished or idle: the field then drops it from its ring.
  virtual bool GameStep();
  virtual void GameReset();

  // Read-only views of our own, for tests.
  int Phase() const { return ItsPhase; }
  int RandomColumn() const { return ItsRandom; }
  int PosX() const { return ItsPosX; }
  int PosY() const { return ItsPosY; }
  int Width() const { return ItsWidth; }
  int Height() const { return ItsHeight; }
  const PicturePtr& Sheet() const { return ItsPicture; }
  const SoundPtr& SoundOf() const { return ItsSound; }
  // The sheet cell (column, row) of the frame showing; (-1, -1) when none is.
  int FrameColumn() const { return ItsPhase >= 0 ? (ItsPhase + ItsRandom) % 4 : -1; }
  int FrameRow() const { return ItsPhase >= 0 ? (ItsPhase < 3 ? ItsPhase : 3) : -1; }

 protected:
  PicturePtr ItsPicture;
  int ItsPosX = 0;
  int ItsPosY = 0;
  int ItsPhase = kIdle;
  int ItsRandom = 0;
  int ItsWidth = 0;
  int ItsHeight = 0;
  SoundPtr ItsSound;
};

using GameExplosionPtr = std::shared_ptr<GameExplosion>;
