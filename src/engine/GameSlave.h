#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/GameBhv.h"
#include "engine/GameGunner.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameOption.h"

class GameField;

// A launcher: holds one ready-built enemy (registered with the field) and
// puts it into play at its owner's centre plus an offset. The same enemy is
// launched again only once the earlier launch is gone. Launcher kinds fill
// SlaveSetup, usually with one MakeSlave line or through GameSlaveOf.
class GameSlave {
 public:
  GameSlave() = default;
  virtual ~GameSlave() = default;
  GameSlave(const GameSlave&) = delete;
  GameSlave& operator=(const GameSlave&) = delete;

  virtual void GameSetup(GameField* field);
  virtual void SetOwner(GameObjEnemy* owner);
  virtual void ReleaseSlave(bool asBoss);

 protected:
  virtual void SlaveSetup() {}
  virtual void SetSlaveEnemy(const GameObjEnemyPtr& enemy);

  // The usual SlaveSetup: sets up the enemy, its behaviour, its gunner (when
  // given) and its option (when not empty), then SetSlaveEnemy.
  void MakeSlave(const GameObjEnemyPtr& enemy, const GameBhvPtr& bhv, const GameGunnerPtr& gunner = nullptr,
                 const GameOption& option = {});

 public:
  // Read-only views of our own, for tests.
  GameObjEnemy* SlaveEnemy() const { return ItsSlaveEnemy.get(); }
  GameObjEnemy* Owner() const { return ItsOwner; }
  int RefOffsetX() const { return ItsOffsetX; }
  int RefOffsetY() const { return ItsOffsetY; }

 protected:
  GameField* ItsGameField = nullptr;  // not owned
  GameObjEnemy* ItsOwner = nullptr;   // not owned: the owner holds its launchers
  GameObjEnemyPtr ItsSlaveEnemy;
  int ItsOffsetX = 0;
  int ItsOffsetY = 0;
};

// The option a one-line launcher hands its enemy: none, a whole number, or
// a one-letter text ("R", "L").
struct NoOption {
  static GameOption Make() { return {}; }
};
template <int N>
struct IntOption {
  static GameOption Make() { return GameOption{N}; }
};
template <char C>
struct TextOption {
  static GameOption Make() { return GameOption{std::string(1, C)}; }
};

// A launcher kind written as one line: a slave of kind Enemy steered by Bhv,
// armed with Gunner (void for none), placed (OffsetX, OffsetY) from the
// owner, given Option:
//   class GameSlaveFire : public GameSlaveOf<GameObjFire, GameBhvAim> {};
//   class GameSlaveLeafUR : public GameSlaveOf<GameObjLeaf, GameBhvUpRight, void, 0, 0, IntOption<1>> {};
template <class Enemy, class Bhv, class Gunner = void, int OffsetX = 0, int OffsetY = 0,
          class Option = NoOption>
class GameSlaveOf : public GameSlave {
 protected:
  void SlaveSetup() override {
    ItsOffsetX = OffsetX;
    ItsOffsetY = OffsetY;
    GameGunnerPtr gunner;
    if constexpr (!std::is_void_v<Gunner>) gunner = std::make_shared<Gunner>();
    MakeSlave(std::make_shared<Enemy>(), std::make_shared<Bhv>(), gunner, Option::Make());
  }
};

using GameSlavePtr = std::shared_ptr<GameSlave>;

template <class S>
std::shared_ptr<S> GameObjEnemy::AddLauncher() {
  auto slave = std::make_shared<S>();
  slave->GameSetup(ItsGameField);
  slave->SetOwner(this);
  ItsLaunchers.push_back(slave);
  return slave;
}
