#include <algorithm>
#include <cmath>

#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "kinds/Gunners.h"

// ---- GameGunnerSpotVary ----

void GameGunnerSpotVary::GunnerReset() {
  ItsScore = 12;
  ItsIntervalCounter = 2;
}

void GameGunnerSpotVary::GunnerStep() {
  // The distance counts whether or not the fighter is visible (an invisible
  // fighter draws random bullets at the same pace).
  const double d2 = ItsObjFighter != nullptr ? ItsOwner->GetDistance2(ItsObjFighter) : 0.0;
  const int limit = std::max(ToInt(std::sqrt(d2)) / 8, 4);
  if (limit < ItsIntervalCounter) {
    if (FireAim(0)) ItsIntervalCounter = 0;
  } else {
    ++ItsIntervalCounter;
  }
}

// ---- GameGunnerS120Sheet ----

namespace {
constexpr int kSheetStart = 37;
constexpr int kSheetDue = 39;
constexpr int kSheetLastVolley = 11;
constexpr int kSheetVolleyEvery = 5;
constexpr int kSheetFan[] = {-2, -1, 0, 1, 2};
}  // namespace

void GameGunnerS120Sheet::GunnerReset() {
  ItsScore = 18;
  ItsIntervalCounter = kSheetStart;
}

void GameGunnerS120Sheet::GunnerStep() {
  // A volley already begun is not held for the fighter. Kept: the results are
  // ignored, so a busy slot loses that bullet and the rest of its fan (the
  // ring stays on the busy slot).
  if (ItsIntervalCounter <= kSheetLastVolley && ItsIntervalCounter % kSheetVolleyEvery == 1) {
    for (const int k : kSheetFan) FireAim(k);
  }
  if (ItsIntervalCounter < kSheetDue) {
    ++ItsIntervalCounter;
  } else if (FighterInReach()) {
    ItsIntervalCounter = 0;
  }
}

// ---- GameGunnerS120Side ----

void GameGunnerS120Side::GunnerReset() {
  ItsScore = 10;
  ItsIntervalCounter = 1;
}

void GameGunnerS120Side::GunnerStep() {
  if (ItsIntervalCounter < 3) {
    ++ItsIntervalCounter;
    return;
  }
  if (!FighterInReach()) return;
  const int heading = ItsOwner->RefSpeedD();
  // Kept: a refused pair is lost and the counter restarts all the same.
  FireDirection(Turned(heading, kEast));  // a quarter turn right of the heading
  FireDirection(Turned(heading, kWest));  // and left
  ItsIntervalCounter = 0;
}
