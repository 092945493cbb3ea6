// The name -> maker table of every enemy kind, family by family.
#include <iterator>

#include "kinds/Kinds.h"
#include "kinds/Registry.h"

#define SKR_KIND(T) SKR_MAKER_ROW(GameObjEnemy, T)

namespace {

constexpr NamedMaker<GameObjEnemy> kKinds[] = {
    // the plain kinds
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
    SKR_KIND(GameObjHammer),
    SKR_KIND(GameObjFace),
    SKR_KIND(GameObjVortex),
    SKR_KIND(GameObjLight),
    SKR_KIND(GameObjTiger),
    SKR_KIND(GameObjZigzag),
    SKR_KIND(GameObjCheckPoint),
    SKR_KIND(GameObjPentagon),
    SKR_KIND(GameObjRunner),
    SKR_KIND(GameObjCross),
    SKR_KIND(GameObjCrasher),
    SKR_KIND(GameObjSharp),
    SKR_KIND(GameObjHarf),
    SKR_KIND(GameObjTrident),
    // the sleepers
    SKR_KIND(GameObjHedgehog),
    SKR_KIND(GameObjMine),
    // the ball and its fire craft, the heavy craft and its escort
    SKR_KIND(GameObjBall),
    SKR_KIND(GameObjFire),
    SKR_KIND(GameObjHeavy),
    SKR_KIND(GameObjTriangle),
    // the area boss
    SKR_KIND(GameObjBigBoss1),
    SKR_KIND(GameObjBigBoss2),
    SKR_KIND(GameObjBigBoss3),
    // the final boss and its escorts
    SKR_KIND(GameObjSuperBoss),
    SKR_KIND(GameObjSuperShield),
    SKR_KIND(GameObjSuperMinion),
    SKR_KIND(GameObjSuperStelth),
    // the kinds with projectiles or states of their own
    SKR_KIND(GameObjThorn),
    SKR_KIND(GameObjBolt),
    SKR_KIND(GameObjWave),
    SKR_KIND(GameObjLeaf),
    SKR_KIND(GameObjPulser),
    SKR_KIND(GameObjPulseField),
    SKR_KIND(GameObjArcher),
    SKR_KIND(GameObjNeedle),
    SKR_KIND(GameObjJaws),
    SKR_KIND(GameObjEdgeWheel),
};
static_assert(std::size(kKinds) ==
                  std::size(kPlainKinds) + std::size(kSleeperKinds) + std::size(kBallKinds) +
                      std::size(kHeavyKinds) + std::size(kAreaBoss) + std::size(kSuperBossKinds) +
                      std::size(kSuperEscortKinds) + std::size(kThornKinds) + std::size(kWaveKinds) +
                      std::size(kPulserKinds) + std::size(kArcherKinds) + std::size(kJawsEdgeWheelKinds),
              "one maker per row of every kind table");

}  // namespace

#undef SKR_KIND

std::span<const NamedMaker<GameObjEnemy>> KindMakers() { return kKinds; }
