// The name -> maker tables of the later kinds and launchers.
#include <iterator>

#include "kinds/EnemiesTwo.h"
#include "kinds/Registry.h"

namespace {

constexpr NamedMaker<GameObjEnemy> kKinds[] = {
    SKR_MAKER_ROW(GameObjEnemy, GameObjSuperBoss),   SKR_MAKER_ROW(GameObjEnemy, GameObjSuperShield),
    SKR_MAKER_ROW(GameObjEnemy, GameObjSuperMinion), SKR_MAKER_ROW(GameObjEnemy, GameObjSuperStelth),
    SKR_MAKER_ROW(GameObjEnemy, GameObjThorn),       SKR_MAKER_ROW(GameObjEnemy, GameObjBolt),
    SKR_MAKER_ROW(GameObjEnemy, GameObjWave),        SKR_MAKER_ROW(GameObjEnemy, GameObjLeaf),
    SKR_MAKER_ROW(GameObjEnemy, GameObjPulser),      SKR_MAKER_ROW(GameObjEnemy, GameObjPulseField),
    SKR_MAKER_ROW(GameObjEnemy, GameObjArcher),      SKR_MAKER_ROW(GameObjEnemy, GameObjNeedle),
    SKR_MAKER_ROW(GameObjEnemy, GameObjJaws),        SKR_MAKER_ROW(GameObjEnemy, GameObjEdgeWheel),
    SKR_MAKER_ROW(GameObjEnemy, GameObjZigzag),      SKR_MAKER_ROW(GameObjEnemy, GameObjCheckPoint),
    SKR_MAKER_ROW(GameObjEnemy, GameObjPentagon),    SKR_MAKER_ROW(GameObjEnemy, GameObjRunner),
    SKR_MAKER_ROW(GameObjEnemy, GameObjCross),       SKR_MAKER_ROW(GameObjEnemy, GameObjCrasher),
    SKR_MAKER_ROW(GameObjEnemy, GameObjSharp),       SKR_MAKER_ROW(GameObjEnemy, GameObjHarf),
    SKR_MAKER_ROW(GameObjEnemy, GameObjTrident),
};
static_assert(std::size(kKinds) == 23,
              "the final boss, its 3 escorts, 10 kinds with projectiles or states, 9 plain");

constexpr NamedMaker<GameSlave> kLaunchers[] = {
    SKR_MAKER_ROW(GameSlave, GameSlaveSuperShield),   SKR_MAKER_ROW(GameSlave, GameSlaveSuperMinionR),
    SKR_MAKER_ROW(GameSlave, GameSlaveSuperMinionL),  SKR_MAKER_ROW(GameSlave, GameSlaveSuperStealthR),
    SKR_MAKER_ROW(GameSlave, GameSlaveSuperStealthL), SKR_MAKER_ROW(GameSlave, GameSlaveSuperRunnerR),
    SKR_MAKER_ROW(GameSlave, GameSlaveSuperRunnerL),  SKR_MAKER_ROW(GameSlave, GameSlaveBolt),
    SKR_MAKER_ROW(GameSlave, GameSlaveLeafUR),        SKR_MAKER_ROW(GameSlave, GameSlaveLeafDR),
    SKR_MAKER_ROW(GameSlave, GameSlaveLeafDL),        SKR_MAKER_ROW(GameSlave, GameSlaveLeafUL),
    SKR_MAKER_ROW(GameSlave, GameSlavePulseField),    SKR_MAKER_ROW(GameSlave, GameSlaveNeedle),
};
static_assert(std::size(kLaunchers) == 14,
              "7 of the final boss, the bolt, 4 leaves, the pulse field, the needle");

}  // namespace

std::span<const NamedMaker<GameObjEnemy>> KindMakersTwo() { return kKinds; }
std::span<const NamedMaker<GameSlave>> LauncherMakersTwo() { return kLaunchers; }
