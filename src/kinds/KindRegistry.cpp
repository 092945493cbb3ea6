// The name -> maker tables of the first set of kinds and launchers.
#include <iterator>

#include "kinds/EnemiesOne.h"
#include "kinds/Registry.h"

#define SKR_KIND(T) SKR_MAKER_ROW(GameObjEnemy, T)
#define SKR_LAUNCHER(T) SKR_MAKER_ROW(GameSlave, T)

namespace {

constexpr NamedMaker<GameObjEnemy> kKinds[] = {
    // plain kinds
    SKR_KIND(GameObjBlock),
    SKR_KIND(GameObjWheel),
    SKR_KIND(GameObjMissile),
    SKR_KIND(GameObjRay),
    SKR_KIND(GameObjBigWheel),
    SKR_KIND(GameObjCarrier),
    SKR_KIND(GameObjWallR),
    SKR_KIND(GameObjWallL),
    SKR_KIND(GameObjTetra),
    SKR_KIND(GameObjAreadisp),
    SKR_KIND(GameObjAxeR),
    SKR_KIND(GameObjAxeL),
    SKR_KIND(GameObjStealth),
    SKR_KIND(GameObjMsg),
    // kinds with own logic
    SKR_KIND(GameObjHedgehog),
    SKR_KIND(GameObjMine),
    SKR_KIND(GameObjHammer),
    SKR_KIND(GameObjFace),
    SKR_KIND(GameObjVortex),
    SKR_KIND(GameObjLight),
    SKR_KIND(GameObjTiger),
    SKR_KIND(GameObjBall),
    SKR_KIND(GameObjFire),
    SKR_KIND(GameObjHeavy),
    SKR_KIND(GameObjTriangle),
    // the area boss
    SKR_KIND(GameObjBigBoss1),
    SKR_KIND(GameObjBigBoss2),
    SKR_KIND(GameObjBigBoss3),
};
static_assert(std::size(kKinds) == std::size(kPlainKinds) + std::size(kOwnKinds) + std::size(kAreaBoss));

constexpr NamedMaker<GameSlave> kLaunchers[] = {
    SKR_LAUNCHER(GameSlaveMissile),    SKR_LAUNCHER(GameSlaveStealthDR),  SKR_LAUNCHER(GameSlaveStealthDL),
    SKR_LAUNCHER(GameSlaveBoss2),      SKR_LAUNCHER(GameSlaveBoss3),      SKR_LAUNCHER(GameSlaveFire),
    SKR_LAUNCHER(GameSlaveTriangleUR), SKR_LAUNCHER(GameSlaveTriangleDR), SKR_LAUNCHER(GameSlaveTriangleDL),
    SKR_LAUNCHER(GameSlaveTriangleUL),
};
static_assert(std::size(kLaunchers) == 10);

}  // namespace

#undef SKR_KIND
#undef SKR_LAUNCHER

std::span<const NamedMaker<GameObjEnemy>> KindMakersOne() { return kKinds; }
std::span<const NamedMaker<GameSlave>> LauncherMakersOne() { return kLaunchers; }
