#pragma once
// The gunner families that fire more than one bullet per pattern, as
// templates on a table of rows: the ring (32 directions at once) and the
// burst (17 aimed bullets sweeping over the fighter). Each keeps its own rule for a
// bullet the ring refuses.
#include <array>

#include "engine/GameGunner.h"
#include "engine/Numeric.h"
#include "engine/TableRow.h"

// A ring gunner: the interval counter's start value, the bonus, and whether
// the next ring is held until the fighter is in reach (120 pixels).
struct GameGunnerRingRow {
  int start = 0;
  int score = 0;
  bool hold120 = false;
};

// Per gun step: above 149 the interval restarts at 0 (with the hold, only
// while the fighter is in reach); else at 0 the ring goes out, directions 0..31
// in order, and the first refused bullet drops the rest of that ring (never
// retried); then the counter counts on, whole ring or not.
template <const auto& Table, int Index>
class GameGunnerRingOf : public GameGunnerCounting {
 public:
  static constexpr const GameGunnerRingRow& kRow = RowOf<Table, Index>();
  static constexpr int kRestartAbove = 149;

 protected:
  void GunnerReset() override { ResetFromRow(kRow); }
  void GunnerStep() override {
    if (ItsIntervalCounter > kRestartAbove) {
      if (!kRow.hold120 || FighterInReach()) ItsIntervalCounter = 0;
      return;
    }
    if (ItsIntervalCounter < 1) {
      for (Direction d = kNorth; d < kCompassSteps; ++d) {
        if (!FireDirection(d)) break;
      }
    }
    ++ItsIntervalCounter;
  }
};

// A burst gunner: the start values of the burst index and the interval, the
// bonus, and whether a new burst is held until the fighter is in reach.
struct GameGunnerBurstRow {
  int fireIndexStart = 0;
  int intervalStart = 0;
  int score = 0;
  bool hold120 = false;
};

// The sweep of a burst, in compass steps added to the exact aim, indexed by
// (burst index / 2) mod 8.
inline constexpr std::array<int, 8> kBurstSweep{0, 1, 2, 1, 0, -1, -2, -1};

// Per gun step: while the burst index is at most 32, an even index fires the
// aimed bullet of the sweep and moves on only when the ring took it (a refused
// bullet is tried again next gun step); an odd index is the pause. Then the
// interval counts to 59 and restarts both (with the hold, only while the
// fighter is in reach), dropping what is left of a running burst.
template <const auto& Table, int Index>
class GameGunnerBurstOf : public GameGunner {
 public:
  static constexpr const GameGunnerBurstRow& kRow = RowOf<Table, Index>();
  static constexpr int kLastFireIndex = 32;
  static constexpr int kIntervalDue = 59;
  int FireIndex() const { return ItsFireIndex; }
  int IntervalCounter() const { return ItsIntervalCounter; }

 protected:
  void GunnerReset() override {
    ItsScore = kRow.score;
    ItsFireIndex = kRow.fireIndexStart;
    ItsIntervalCounter = kRow.intervalStart;
  }
  void GunnerStep() override {
    if (ItsFireIndex <= kLastFireIndex) {
      if (ItsFireIndex % 2 == 0) {
        if (FireAim(kBurstSweep[(ItsFireIndex / 2) % 8])) ++ItsFireIndex;
      } else {
        ++ItsFireIndex;
      }
    }
    if (ItsIntervalCounter < kIntervalDue) {
      ++ItsIntervalCounter;
    } else if (!kRow.hold120 || FighterInReach()) {
      ItsIntervalCounter = 0;
      ItsFireIndex = 0;
    }
  }

  int ItsFireIndex = 0;
  int ItsIntervalCounter = 0;
};
