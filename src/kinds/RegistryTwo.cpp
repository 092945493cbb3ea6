// The name -> maker tables of the later kinds and launchers.
#include <iterator>

#include "kinds/EnemiesTwo.h"
#include "kinds/Registry.h"

namespace {

// Builds a row whose maker is MakeAs<GameObjEnemy, T>; the name is a separate string, so it only
// matches the class if it is written to match.
template <class T>
constexpr NamedMaker<GameObjEnemy> Kind(const char* name) {
  return {name, &MakeAs<GameObjEnemy, T>};
}

// The same for launchers, whose rows make a T as a GameSlave.
template <class T>
constexpr NamedMaker<GameSlave> Launcher(const char* name) {
  return {name, &MakeAs<GameSlave, T>};
}

// MakeByName returns the first row whose name matches, so a repeated name would hide any later row
// with it.
constexpr NamedMaker<GameObjEnemy> kKinds[] = {
    Kind<GameObjSuperBoss>("GameObjSuperBoss"),
    Kind<GameObjSuperShield>("GameObjSuperShield"),
    Kind<GameObjSuperMinion>("GameObjSuperMinion"),
    Kind<GameObjSuperStelth>("GameObjSuperStelth"),
    Kind<GameObjThorn>("GameObjThorn"),
    Kind<GameObjBolt>("GameObjBolt"),
    Kind<GameObjWave>("GameObjWave"),
    Kind<GameObjLeaf>("GameObjLeaf"),
    Kind<GameObjPulser>("GameObjPulser"),
    Kind<GameObjPulseField>("GameObjPulseField"),
    Kind<GameObjArcher>("GameObjArcher"),
    Kind<GameObjNeedle>("GameObjNeedle"),
    Kind<GameObjJaws>("GameObjJaws"),
    Kind<GameObjEdgeWheel>("GameObjEdgeWheel"),
    Kind<GameObjZigzag>("GameObjZigzag"),
    Kind<GameObjCheckPoint>("GameObjCheckPoint"),
    Kind<GameObjPentagon>("GameObjPentagon"),
    Kind<GameObjRunner>("GameObjRunner"),
    Kind<GameObjCross>("GameObjCross"),
    Kind<GameObjCrasher>("GameObjCrasher"),
    Kind<GameObjSharp>("GameObjSharp"),
    Kind<GameObjHarf>("GameObjHarf"),
    Kind<GameObjTrident>("GameObjTrident"),
};
// Adding or removing a kind breaks the build until this count and its message are changed too.
static_assert(std::size(kKinds) == 23,
              "the final boss, its 3 escorts, 10 kinds with projectiles or states, 9 plain");

// Each row's name is its class name, as in the kind table.
constexpr NamedMaker<GameSlave> kLaunchers[] = {
    Launcher<GameSlaveSuperShield>("GameSlaveSuperShield"),
    Launcher<GameSlaveSuperMinionR>("GameSlaveSuperMinionR"),
    Launcher<GameSlaveSuperMinionL>("GameSlaveSuperMinionL"),
    Launcher<GameSlaveSuperStealthR>("GameSlaveSuperStealthR"),
    Launcher<GameSlaveSuperStealthL>("GameSlaveSuperStealthL"),
    Launcher<GameSlaveSuperRunnerR>("GameSlaveSuperRunnerR"),
    Launcher<GameSlaveSuperRunnerL>("GameSlaveSuperRunnerL"),
    Launcher<GameSlaveBolt>("GameSlaveBolt"),
    Launcher<GameSlaveLeafUR>("GameSlaveLeafUR"),
    Launcher<GameSlaveLeafDR>("GameSlaveLeafDR"),
    Launcher<GameSlaveLeafDL>("GameSlaveLeafDL"),
    Launcher<GameSlaveLeafUL>("GameSlaveLeafUL"),
    Launcher<GameSlavePulseField>("GameSlavePulseField"),
    Launcher<GameSlaveNeedle>("GameSlaveNeedle"),
};
// Counts the launchers the same way: 14 rows, checked at compile time.
static_assert(std::size(kLaunchers) == 14,
              "7 of the final boss, the bolt, 4 leaves, the pulse field, the needle");

}  // namespace

// Both spans view arrays of static storage, so callers may keep them for the life of the program.
std::span<const NamedMaker<GameObjEnemy>> KindMakersTwo() { return kKinds; }
std::span<const NamedMaker<GameSlave>> LauncherMakersTwo() { return kLaunchers; }
