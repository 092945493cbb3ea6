/*
 * Runs the ring shot's energy countdown. BeamRelease places the shot above the given point, moving
 * up at kSpeed with energy 15. Each ObjStep spends one unit and sets both radii to energy + 1 and
 * the attack to 7 per pixel; below zero the shot is dead. ObjHit halves the energy, and
 * DrawOverlay draws a ring of the matching size, or a dot at zero.
 */
#include "engine/GameObjBeam.h"

#include "assets/GameSoundsModule.h"
#include "engine/SoundPriority.h"
#include "support/App.h"

void GameObjBeam::ObjSetup() {
  ItsWidth = 32;
  ItsHeight = 32;
}

void GameObjBeam::ObjReset() {
  ItsEnergy = 0;
  ItsBoundOut = 1.0;
  ItsBoundIn = 1.0;
  ItsAttack = 7;
  ItsDefense = 100;
  CurrentPosX = 0.0;
  CurrentPosY = 0.0;
  CurrentSpeedR = 0.0;
  CurrentSpeedD = kNorth;
}

void GameObjBeam::BeamRelease(double x, double y) {
  App()->ItsSoundPlayer->PushQueue(BeamSound, sound_priority::kSignal);
  CurrentPosX = x;
  CurrentPosY = y - kReleaseRise;
  CurrentSpeedR = kSpeed;
  CurrentSpeedD = kNorth;
  // Radii and attack keep their reset values until the first step.
  ItsEnergy = 15;
}

void GameObjBeam::ObjStep() {
  ItsEnergy = ItsEnergy - 1;
  if (ItsEnergy < 0) {
    ItsStatus = kObjDead;
    return;
  }
  // On the first step energy goes from 15 to 14, giving radius 15 and attack 105; at energy 0 the
  // radius is 1 and the attack 7.
  ItsBoundOut = ItsEnergy + 1;
  ItsBoundIn = ItsEnergy + 1;
  ItsAttack = 7 * (ItsEnergy + 1);
}

void GameObjBeam::ObjHit() {
  // Integer division is the floor here: the energy is never negative.
  if (ItsEnergy > 0) ItsEnergy = ItsEnergy / 2;
}

void GameObjBeam::DrawOverlay(Graphics& g) {
  const int e = ItsEnergy;
  if (e > 0) {
    g.ForeColor = 0xFFFF00;
    g.PenWidth = 2;
    g.PenHeight = 2;
    // The ring is centred on the cell: at energy 14 it starts 1 pixel in and is 30 wide.
    g.DrawOval(ToInt(CurrentPosX + 15 - e), ToInt(CurrentPosY + 15 - e), 2 * (e + 1), 2 * (e + 1));
  } else {
    g.ForeColor = 0xFF0000;
    g.PenWidth = 1;
    g.PenHeight = 1;
    g.FillRect(ToInt(CurrentPosX + 15), ToInt(CurrentPosY + 15), 2, 2);
  }
}
