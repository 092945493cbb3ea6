/*
 * Runs enemy flight and death. A steered enemy asks its behaviour for a heading at its centre and
 * turns toward it by at most one step every ItsRotationMoment steps. A negative answer switches it
 * to free flight, which ends, with the enemy dead, once it is 30 pixels past the field. After
 * either kind of flight, EnemyStep runs, then the gunner unless the enemy is silent. ObjOut adds
 * the score, rolls for a gift and reports a boss death. SetUpEnemy wires field, behaviour, gunner
 * and option in the order that set-up needs.
 */
#include "engine/GameObjEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/Numeric.h"
#include "platform/Error.h"
#include "platform/Random.h"

void GameObjEnemy::ObjReset() {
  ItsScore = 1;
  // With no behaviour yet, the enemy waits at the origin heading north.
  if (ItsBehavior != nullptr) {
    PlaceAtBehaviourStart();
  } else {
    CurrentPosX = 0.0;
    CurrentPosY = 0.0;
    CurrentSpeedD = kNorth;
  }
  if (ItsGunner != nullptr) ItsGunner->GameReset();
  CurrentSpeedR = 0.0;
  ItsRotationMoment = 0;
  // Starting at the maximum means the first turn is not delayed.
  RotationWait = kRotationWaitMax;
  ItsSilentMode = false;
  IsStageBoss = false;
  EnemyReset();
}

void GameObjEnemy::ObjStep() {
  if (ItsStatus == kSteered) {
    int d = kBehaviourEnded;
    if (ItsBehavior != nullptr) d = ItsBehavior->GameStep(RefCenterX(), RefCenterY());
    if (d < 0) {
      // The behaviour has ended (or there is none): heading and speed stay.
      ItsStatus = kFreeFlight;
    } else {
      // The cap of 999 keeps the counter from growing without bound.
      RotationWait = std::min(RotationWait + 1, kRotationWaitMax);
      // A rotation moment of 0 or less takes the behaviour's heading at once.
      if (ItsRotationMoment < 1) {
        CurrentSpeedD = d;
        RotationWait = 0;
      } else if (d != CurrentSpeedD && RotationWait >= ItsRotationMoment) {
        const Direction diff = RelativeDirection(d, CurrentSpeedD);
        int turn;
        // diff is the target relative to the current heading: below straight behind the enemy
        // turns +1, above it -1.
        if (diff < kStraightBehind) {
          turn = 1;
        } else if (diff > kStraightBehind) {
          turn = -1;
        } else {
          // Straight behind: either way, with equal chance.
          const double r = Rnd();
          turn = r < 0.5 ? 1 : -1;
        }
        CurrentSpeedD = Turned(CurrentSpeedD, turn);
        RotationWait = 0;
      }
    }
  } else if (ItsStatus == kFreeFlight) {
    // Only free flight leaves at the edges; kept: a steered enemy is never removed there.
    if (CurrentPosX + ItsWidth < -30.0 || CurrentPosX > 430.0 || CurrentPosY + ItsHeight < -30.0 ||
        CurrentPosY > 330.0) {
      ItsStatus = kObjDead;
      return;
    }
  } else {
    // A ready or dead enemy does nothing here.
    return;
  }
  EnemyStep();
  // A silent enemy still runs EnemyStep; only its gunner stops.
  if (!ItsSilentMode && ItsGunner != nullptr) ItsGunner->GameStep();
}

void GameObjEnemy::ObjOut() {
  // An own score of 10, a behaviour bonus of 5 and no gunner give 15.
  int points = ItsScore;
  if (ItsBehavior != nullptr) points += ItsBehavior->RefScore();
  if (ItsGunner != nullptr) points += ItsGunner->RefScore();
  ItsGameField->ScoreIncrese(points);
  if (ItsGiftRate > 0) {
    // Kept: the roll is drawn even when the field's gift is in play.
    const double r = Rnd();
    // The roll is floor(r * 500) mod 100; with rate 20, rolls 0 to 19 drop a gift.
    const int roll = static_cast<int>(std::floor(r * 500.0)) % 100;
    if (roll < ItsGiftRate) {
      int type = ItsGiftType;
      // A type at or below kRandom is replaced by one of kRandomKinds types counted from
      // kRedShield.
      if (type <= GiftTypeCode::kRandom) {
        const double r2 = Rnd();
        const int drawn = static_cast<int>(std::floor(r2 * 500.0)) % GiftTypeCode::kRandomKinds;
        type = GiftTypeCode::kRedShield + drawn;
      }
      // The gift starts at the enemy's centre, on its heading, at half its speed.
      ItsGameField->ThrowGift(type, RefCenterX(), RefCenterY(), CurrentSpeedR / 2.0, CurrentSpeedD);
    }
  }
  EnemyOut();
  if (IsStageBoss) ItsGameField->BossDead();
}

void GameObjEnemy::SetBihavior(const GameBhvPtr& bhv) {
  if (bhv == nullptr) FatalError("GameObjEnemy.SetBihavior: no behaviour");
  ItsBehavior = bhv;
  PlaceAtBehaviourStart();
}

void GameObjEnemy::PlaceAtBehaviourStart() {
  ItsBehavior->GameReset();
  // HalfWidth is a whole number, so a 16-wide cell with start x 100 gets x 92.
  CurrentPosX = ItsBehavior->RefInitialPosX() - HalfWidth();
  CurrentPosY = ItsBehavior->RefInitialPosY() - HalfHeight();
  CurrentSpeedD = ToInt(ItsBehavior->RefInitialSpeedD());
}

int GameObjEnemy::ReduceDirection(int n, int prev) {
  // q maps the heading onto n rows. A value not at a half rounds to the nearest row, and the
  // double modulo wraps it into 0 to n - 1.
  const double q = static_cast<double>(CurrentSpeedD) * n / kCompassSteps;
  const double fl = std::floor(q);
  if (q - fl != 0.5) return ((static_cast<int>(std::lround(q)) % n) + n) % n;
  // Halfway between two rows: the lower row, unless prev lies n/2 rows or
  // more below q. The remainder keeps k's sign.
  const int k = static_cast<int>((q - prev) * 2.0);
  const int rem = k - (k / (2 * n)) * 2 * n;
  if (rem < n) return static_cast<int>(fl) % n;
  return static_cast<int>(std::ceil(q)) % n;
}

GameBhv* GameObjEnemy::RefBihavior() { return ItsBehavior.get(); }

void GameObjEnemy::SetGunner(const GameGunnerPtr& gunner) {
  if (gunner == nullptr) FatalError("GameObjEnemy.SetGunner: no gunner");
  ItsGunner = gunner;
  // The gunner is given this enemy as its owner.
  ItsGunner->SetOwner(this);
}

void GameObjEnemy::SetStageBoss() {
  // ObjReset clears the mark, so it must be set after reset and while the enemy is still ready.
  if (IsObjReady()) IsStageBoss = true;
}

void GameObjEnemy::SetGift(int type, int rate) {
  ItsGiftType = type;
  ItsGiftRate = rate;
}

void GameObjEnemy::SetOption(const GameOption& option) { ItsOption = option; }

void GameObjEnemy::EnemyClear() {
  ItsBehavior.reset();
  ItsGunner.reset();
  ItsOption = GameOption{};
}

void GameObjEnemy::SetUpFromRow(const GameEnemyRow& row) {
  if (row.sheet == nullptr) FatalError("GameObjEnemy: a kind's row names no sheet");
  SetSourcePict(*row.sheet);
  ItsWidth = row.width;
  ItsHeight = row.height;
  // Each enemy gets its own new explosion, set up through SetExplosion.
  SetExplosion(MakeExplosion(row.explosion));
}

void GameObjEnemy::ApplyRow(const GameEnemyRow& row) {
  // This runs inside EnemyReset after ObjReset has zeroed the speed, so the row's speed and values
  // take effect.
  ItsScore = row.score;
  ItsBoundOut = row.boundOut;
  ItsBoundIn = row.boundIn;
  ItsAttack = row.attack;
  ItsDefense = row.defense;
  ItsLife = row.life;
  CurrentSpeedR = row.speed;
  ItsRotationMoment = row.rotationMoment;
  ItsPictIndexX = row.pictIndexX;
  ItsPictIndexY = row.pictIndexY;
}

void SetUpEnemy(GameObjEnemy* enemy, GameField* field, const GameBhvPtr& bhv, const GameGunnerPtr& gunner,
                const GameOption& option) {
  if (enemy == nullptr || bhv == nullptr) FatalError("SetUpEnemy: no enemy or no behaviour");
  // The enemy's GameSetup resets it before it has a behaviour; SetBihavior then places it at the
  // behaviour's start.
  enemy->GameSetup(field);
  bhv->GameSetup(field);
  enemy->SetBihavior(bhv);
  if (gunner != nullptr) {
    gunner->GameSetup(field);
    enemy->SetGunner(gunner);
  }
  // An empty option leaves the enemy's current option unchanged.
  if (!IsOptionEmpty(option)) enemy->SetOption(option);
}
