#pragma once
#include "engine/GameObj.h"

// The player's ring shot: it starts at the full size of its 32 x 32 cell,
// rises 10 pixels a step and shrinks one pixel of radius a step; its radius
// and its power (7 per pixel of radius) follow its energy, which every
// contact halves. It has no sheet and draws itself in DrawOverlay.
class GameObjBeam : public GameObj {
 public:
  static constexpr double kReleaseRise = 8.0;  // a shot starts this far above the fighter (same cell size)
  static constexpr double kSpeed = 10.0;       // pixels per step, straight up

 public:
  virtual void BeamRelease(double x, double y);

  int Energy() const { return ItsEnergy; }  // of our own, for tests

 protected:
  void ObjStep() override;
  void ObjReset() override;
  void ObjSetup() override;
  void ObjHit() override;
  void DrawOverlay(Graphics& g) override;

  int ItsEnergy = 0;
};
