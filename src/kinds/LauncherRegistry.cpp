// The name -> maker table of every launcher, by the kind that owns it.
#include <iterator>

#include "kinds/Kinds.h"
#include "kinds/Registry.h"

#define SKR_LAUNCHER(T) SKR_MAKER_ROW(GameSlave, T)

namespace {

constexpr NamedMaker<GameSlave> kLaunchers[] = {
    // the big wheel's
    SKR_LAUNCHER(GameSlaveMissile),
    // the ball's
    SKR_LAUNCHER(GameSlaveFire),
    // the heavy craft's
    SKR_LAUNCHER(GameSlaveTriangleUR),
    SKR_LAUNCHER(GameSlaveTriangleDR),
    SKR_LAUNCHER(GameSlaveTriangleDL),
    SKR_LAUNCHER(GameSlaveTriangleUL),
    // the area boss's
    SKR_LAUNCHER(GameSlaveStealthDR),
    SKR_LAUNCHER(GameSlaveStealthDL),
    SKR_LAUNCHER(GameSlaveBoss2),
    SKR_LAUNCHER(GameSlaveBoss3),
    // the final boss's
    SKR_LAUNCHER(GameSlaveSuperShield),
    SKR_LAUNCHER(GameSlaveSuperMinionR),
    SKR_LAUNCHER(GameSlaveSuperMinionL),
    SKR_LAUNCHER(GameSlaveSuperStealthR),
    SKR_LAUNCHER(GameSlaveSuperStealthL),
    SKR_LAUNCHER(GameSlaveSuperRunnerR),
    SKR_LAUNCHER(GameSlaveSuperRunnerL),
    // the thorn's, the wave's, the pulser's and the archer's
    SKR_LAUNCHER(GameSlaveBolt),
    SKR_LAUNCHER(GameSlaveLeafUR),
    SKR_LAUNCHER(GameSlaveLeafDR),
    SKR_LAUNCHER(GameSlaveLeafDL),
    SKR_LAUNCHER(GameSlaveLeafUL),
    SKR_LAUNCHER(GameSlavePulseField),
    SKR_LAUNCHER(GameSlaveNeedle),
};
static_assert(std::size(kLaunchers) == 24);

}  // namespace

#undef SKR_LAUNCHER

std::span<const NamedMaker<GameSlave>> LauncherMakers() { return kLaunchers; }
