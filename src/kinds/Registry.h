#pragma once
// Name -> maker tables of every variant the game has, one table per family,
// for the tools that list them (tabledump) and the tests that walk them. The
// stage scripts and the kinds make their variants directly, by class.
#include <memory>
#include <span>

class GameBhv;
class GameGunner;
class GameObjEnemy;
class GameSlave;

template <class Base>
struct NamedMaker {
  const char* name;
  std::shared_ptr<Base> (*make)();
};

template <class Base, class T>
std::shared_ptr<Base> MakeAs() {
  return std::make_shared<T>();
}

template <class Base, class T>
constexpr NamedMaker<Base> MakerRow(const char* name) {
  return {name, &MakeAs<Base, T>};
}

// A table row named by the class itself, so the name is written once:
// SKR_MAKER_ROW(GameBhv, GameBhvDown) is {"GameBhvDown", maker of GameBhvDown}.
#define SKR_MAKER_ROW(Base, T) MakerRow<Base, T>(#T)

std::span<const NamedMaker<GameBhv>> BehaviourMakers();      // every behaviour variant
std::span<const NamedMaker<GameGunner>> GunnerMakers();      // every gunner variant
std::span<const NamedMaker<GameObjEnemy>> KindMakersOne();   // the enemy kinds of "part one"
std::span<const NamedMaker<GameSlave>> LauncherMakersOne();  // the launchers of "part one"
std::span<const NamedMaker<GameObjEnemy>> KindMakersTwo();   // the enemy kinds of "part two"
std::span<const NamedMaker<GameSlave>> LauncherMakersTwo();  // the launchers of "part two"
