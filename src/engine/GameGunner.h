#pragma once
#include <memory>

#include "engine/TableRow.h"

class GameField;
class GameObjEnemy;
class GameObjFighter;

// How a gun's single bullet goes: in a random compass direction, aimed at the
// fighter (offset 0), or along the owner's heading.
enum class GameFireMode { kRandom, kAim, kForward };

// The reach of the guns that hold their fire for the fighter: 120 pixels,
// squared (every range of the game is squared).
inline constexpr double kReach120Squared = 14400.0;

// The gun an enemy may carry. The base follows the owner's centre, lets the
// variant's firing pattern run only while that centre is over the field
// (-10 < x < 410, -10 < y < 310), and offers aimed, directed and random
// bullets into the field's ring; the variants fill GunnerReset and GunnerStep.
class GameGunner {
 public:
  GameGunner() = default;
  virtual ~GameGunner() = default;
  GameGunner(const GameGunner&) = delete;
  GameGunner& operator=(const GameGunner&) = delete;

  virtual void GameSetup(GameField* field);

 protected:
  virtual bool FireDirection(int d);
  virtual bool FireAim(int k);

 public:
  virtual bool FireRandom();

 protected:
  virtual bool FireShell(double angle);

 public:
  virtual void SetOwner(GameObjEnemy* owner);
  virtual void GameStep();

 protected:
  virtual void GunnerSetup() {}
  virtual void GunnerStep() {}

 public:
  virtual void GameReset();

 protected:
  virtual void GunnerReset() {}

  // Not virtual, our own: one bullet of the given mode.
  bool Fire(GameFireMode mode);
  // Not virtual, our own: the fighter is visible and its centre at most
  // sqrt(reach2) pixels from the owner's centre.
  bool FighterInReach(double reach2 = kReach120Squared);

 public:
  virtual int RefScore();

  // Read-only views of our own, for tests.
  double MuzzleX() const { return CurrentPosX; }
  double MuzzleY() const { return CurrentPosY; }
  int FireAdvance() const { return CurrentFireAdvance; }
  GameObjEnemy* Owner() const { return ItsOwner; }

 protected:
  GameField* ItsGameField = nullptr;        // not owned
  GameObjEnemy* ItsOwner = nullptr;         // not owned: the enemy owns its gunner
  GameObjFighter* ItsObjFighter = nullptr;  // not owned
  double CurrentPosX = 0.0;
  double CurrentPosY = 0.0;
  int ItsScore = 0;
  int CurrentFireAdvance = 0;
};

using GameGunnerPtr = std::shared_ptr<GameGunner>;

// A gunner run by one interval counter: a reset takes the bonus and the
// counter's start value from the family's row (its `score` and `start`).
class GameGunnerCounting : public GameGunner {
 public:
  int IntervalCounter() const { return ItsIntervalCounter; }

 protected:
  template <class RowType>
  void ResetFromRow(const RowType& row) {
    ItsScore = row.score;
    ItsIntervalCounter = row.start;
  }

  int ItsIntervalCounter = 0;
};

// One single-shot gunner as a table row: how it fires, the counter's
// threshold T and start value, its bonus, and whether it holds its shot
// until the fighter is in reach (120 pixels). The rows of a family stand in
// one table, and a variant names its table and index (see TableRow.h):
//   inline constexpr GameGunnerRow kSingleShots[] = {{GameFireMode::kAim, 30, 27, 3}};
//   class GameGunnerSpotSlow : public GameGunnerSingleShotOf<kSingleShots, 0> {};
struct GameGunnerRow {
  GameFireMode fire = GameFireMode::kRandom;
  int threshold = 0;
  int start = 0;
  int score = 0;
  bool hold120 = false;
};

// The single-shot rule, per gun step: below T the counter counts; at T the
// shot goes (with the hold, only while the fighter is in reach) and the
// counter restarts only when the ring took the bullet, so a refused shot is
// tried again at the next gun step.
template <const auto& Table, int Index = kRowAlone>
class GameGunnerSingleShotOf : public GameGunnerCounting {
 public:
  static constexpr const GameGunnerRow& kRow = RowOf<Table, Index>();

 protected:
  void GunnerReset() override { ResetFromRow(kRow); }
  void GunnerStep() override {
    if (ItsIntervalCounter < kRow.threshold) {
      ++ItsIntervalCounter;
      return;
    }
    if (kRow.hold120 && !FighterInReach()) return;
    if (Fire(kRow.fire)) ItsIntervalCounter = 0;
  }
};
