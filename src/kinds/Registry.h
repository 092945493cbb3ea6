#pragma once
// Name -> maker tables of every variant the game has, one table per family,
// for the tools that list them (tabledump) and the tests that walk them. The
// stage scripts and the kinds make their variants directly, by class.
#include <memory>
#include <span>
#include <string_view>

#include "engine/GameStg.h"

class GameSlave;

template <class Base>
struct NamedMaker {
  const char* name;
  std::shared_ptr<Base> (*make)();
};

template <class Base, class T>
constexpr NamedMaker<Base> MakerRow(const char* name) {
  return {name, &GameObjectRow::Make<Base, T>};
}

// A table row named by the class itself, so the name is written once:
// SKR_MAKER_ROW(GameBhv, GameBhvDown) is {"GameBhvDown", maker of GameBhvDown}.
#define SKR_MAKER_ROW(Base, T) MakerRow<Base, T>(#T)

// A new object of the class the table names `name`, or null when it has none.
template <class Base>
std::shared_ptr<Base> MakeByName(std::span<const NamedMaker<Base>> makers, std::string_view name) {
  for (const auto& maker : makers) {
    if (name == maker.name) return maker.make();
  }
  return nullptr;
}

std::span<const NamedMaker<GameBhv>> BehaviourMakers();   // every behaviour variant
std::span<const NamedMaker<GameGunner>> GunnerMakers();   // every gunner variant
std::span<const NamedMaker<GameObjEnemy>> KindMakers();   // every enemy kind
std::span<const NamedMaker<GameSlave>> LauncherMakers();  // every launcher
