#pragma once
// Every gunner variant of the game. The single-shot, ring and burst families
// are rows on their family templates; the others are small subclasses with
// their own counters. Stage scripts and launchers make them by class.
#include <array>

#include "engine/GameGunner.h"
#include "engine/Numeric.h"
#include "kinds/GunnerFamilies.h"

namespace gunner_rows {

// One bullet per interval: fire mode, threshold T, counter start, bonus, hold.
enum SingleShot {
  kRndSlow,
  kRndMid,
  kRndFast,
  kSpotSlow,
  kSpotMid,
  kSpotFast,
  kFowerdSlow,
  kFowerdMid,
  kFowerdFast,
  kS120Fowerd,
  kS120Spot,
  kSingleShotCount
};
// clang-format off
inline constexpr std::array<GameGunnerRow, kSingleShotCount> kSingleShots{{
    // fire                  T   start score hold120
    {GameFireMode::kRandom,  30, 27,   1,    false},  // GameGunnerRndSlow
    {GameFireMode::kRandom,  15, 12,   2,    false},  // GameGunnerRndMid
    {GameFireMode::kRandom,  2,  0,    3,    false},  // GameGunnerRndFast
    {GameFireMode::kAim,     30, 27,   3,    false},  // GameGunnerSpotSlow
    {GameFireMode::kAim,     15, 12,   6,    false},  // GameGunnerSpotMid
    {GameFireMode::kAim,     5,  2,    9,    false},  // GameGunnerSpotFast
    {GameFireMode::kForward, 30, 27,   2,    false},  // GameGunnerFowerdSlow
    {GameFireMode::kForward, 15, 12,   4,    false},  // GameGunnerFowerdMid
    {GameFireMode::kForward, 5,  2,    6,    false},  // GameGunnerFowerdFast
    {GameFireMode::kForward, 15, 12,   8,    true},   // GameGunnerS120Fowerd
    {GameFireMode::kAim,     10, 7,    12,   true},   // GameGunnerS120Spot
}};

// A ring of 32 bullets: interval start, bonus, hold.
enum Ring { kNova, kS120Nova, kRingCount };
inline constexpr std::array<GameGunnerRingRow, kRingCount> kRings{{
    // start score hold120
    {147,    5,    false},  // GameGunnerNova
    {147,    10,   true},   // GameGunnerS120Nova
}};

// A burst of 17 aimed bullets: burst index start, interval start, bonus, hold.
enum Burst { kShower, kS120Shower, kBurstCount };
inline constexpr std::array<GameGunnerBurstRow, kBurstCount> kBursts{{
    // index interval score hold120
    {33,     57,      10,   false},  // GameGunnerShower
    {33,     57,      20,   true},   // GameGunnerS120Shower
}};
// clang-format on

}  // namespace gunner_rows

// clang-format off
class GameGunnerRndSlow : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kRndSlow> {};
class GameGunnerRndMid : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kRndMid> {};
class GameGunnerRndFast : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kRndFast> {};
class GameGunnerSpotSlow : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kSpotSlow> {};
class GameGunnerSpotMid : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kSpotMid> {};
class GameGunnerSpotFast : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kSpotFast> {};
class GameGunnerFowerdSlow : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kFowerdSlow> {};
class GameGunnerFowerdMid : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kFowerdMid> {};
class GameGunnerFowerdFast : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kFowerdFast> {};
class GameGunnerS120Fowerd : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kS120Fowerd> {};
class GameGunnerS120Spot : public GameGunnerSingleShotOf<gunner_rows::kSingleShots, gunner_rows::kS120Spot> {};
class GameGunnerNova : public GameGunnerRingOf<gunner_rows::kRings, gunner_rows::kNova> {};
class GameGunnerS120Nova : public GameGunnerRingOf<gunner_rows::kRings, gunner_rows::kS120Nova> {};
class GameGunnerShower : public GameGunnerBurstOf<gunner_rows::kBursts, gunner_rows::kShower> {};
class GameGunnerS120Shower : public GameGunnerBurstOf<gunner_rows::kBursts, gunner_rows::kS120Shower> {};
// clang-format on

// One aimed bullet once the counter passes the limit of the fighter's current
// distance: max(whole pixels / 8, 4), recomputed every gun step. A refused
// bullet is tried again (the counter keeps its value).
class GameGunnerSpotVary : public GameGunnerCounting {
 protected:
  void GunnerStep() override;
  void GunnerReset() override;
};

// One bullet every five gun steps in a direction that turns by one compass
// step per bullet taken (a refused bullet is tried again in the same
// direction). Turn is +1 (clockwise) or -1.
template <int Turn>
class GameGunnerTurnOf : public GameGunnerCounting {
 public:
  static constexpr int kStart = 2;
  static constexpr int kFireAbove = 3;
  static constexpr int kScore = 5;
  int ShellDirection() const { return ItsShellDirectuin; }

 protected:
  void GunnerStep() override {
    if (ItsIntervalCounter > kFireAbove) {
      if (FireDirection(ItsShellDirectuin)) {
        ItsIntervalCounter = 0;
        ItsShellDirectuin = Turned(ItsShellDirectuin, Turn);
      }
    } else {
      ++ItsIntervalCounter;
    }
  }
  void GunnerReset() override {
    ItsScore = kScore;
    ItsIntervalCounter = kStart;
    ItsShellDirectuin = kNorth;
  }

  int ItsShellDirectuin = 0;
};

class GameGunnerTurnR : public GameGunnerTurnOf<1> {};
class GameGunnerTurnL : public GameGunnerTurnOf<-1> {};

// Fans of five aimed bullets (offsets -2..2) at counter 1, 6 and 11 of a
// 40-step cycle that restarts only with the fighter in reach. A refused
// bullet is lost with the rest of its fan; the counter runs on.
class GameGunnerS120Sheet : public GameGunnerCounting {
 protected:
  void GunnerStep() override;
  void GunnerReset() override;
};

// Pairs of bullets square to the owner's heading (+8 and +24) every four gun
// steps while the fighter is in reach. A refused pair is lost; the counter
// restarts anyway.
class GameGunnerS120Side : public GameGunnerCounting {
 protected:
  void GunnerStep() override;
  void GunnerReset() override;
};

// The number of gunner variants (the registry holds one maker each).
inline constexpr int kGunnerVariantCount = 20;
