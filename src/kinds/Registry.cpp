#include "kinds/Registry.h"

// Each family fills its own table in its own file; until then it is empty.
std::span<const NamedMaker<GameBhv>> BehaviourMakers() { return {}; }
std::span<const NamedMaker<GameGunner>> GunnerMakers() { return {}; }
std::span<const NamedMaker<GameObjEnemy>> KindMakersOne() { return {}; }
std::span<const NamedMaker<GameSlave>> LauncherMakersOne() { return {}; }
std::span<const NamedMaker<GameObjEnemy>> KindMakersTwo() { return {}; }
std::span<const NamedMaker<GameSlave>> LauncherMakersTwo() { return {}; }
