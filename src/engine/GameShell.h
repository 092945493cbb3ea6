#pragma once
#include "platform/Graphics.h"

// One enemy bullet: a 4 x 4 cell flying straight at 3.5 pixels per step at
// an angle in radians, clockwise from up. The field owns a fixed ring of 96.
class GameShell {
 public:
  // Its status (ItsStatus).
  static constexpr int kFree = -1;
  static constexpr int kFlying = 0;

  GameShell();  // free, at normal power
  virtual ~GameShell() = default;

  virtual void GameMove();
  virtual void ShellRelease(double x, double y, double angle, double advance);
  virtual void DrawShell(Graphics& g);
  virtual void GameHit();
  virtual bool IsShellBusy();
  virtual double RefCenterX();
  virtual double RefCenterY();
  virtual void GameReset();
  virtual int RefAttack();
  virtual void SetPowerLevel(int level, bool lucky);

  // Read-only views of our own, for tests.
  double PosX() const { return CurrentPosX; }
  double PosY() const { return CurrentPosY; }
  double Angle() const { return CurrentSpeedD; }
  double Speed() const { return CurrentSpeedR; }
  int PowerLevel() const { return ItsPowerLevel; }
  int Status() const { return ItsStatus; }

 protected:
  double CurrentPosX = 0.0;
  double CurrentPosY = 0.0;
  double CurrentSpeedD = 0.0;
  double CurrentSpeedR = 0.0;
  int ItsStatus = kFree;
  int ItsPowerLevel = 2;
  int ItsAttack = 10;
};
