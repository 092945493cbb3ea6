#pragma once
#include <memory>

class GameField;
class GameObjEnemy;
class GameObjFighter;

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
