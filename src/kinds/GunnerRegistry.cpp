#include <array>

#include "kinds/Gunners.h"
#include "kinds/Registry.h"

namespace {
template <class T>
constexpr NamedMaker<GameGunner> Row(const char* name) {
  return {name, &MakeAs<GameGunner, T>};
}

// clang-format off
constexpr std::array kGunners{
    Row<GameGunnerRndSlow>("GameGunnerRndSlow"),
    Row<GameGunnerRndMid>("GameGunnerRndMid"),
    Row<GameGunnerRndFast>("GameGunnerRndFast"),
    Row<GameGunnerSpotSlow>("GameGunnerSpotSlow"),
    Row<GameGunnerSpotMid>("GameGunnerSpotMid"),
    Row<GameGunnerSpotFast>("GameGunnerSpotFast"),
    Row<GameGunnerFowerdSlow>("GameGunnerFowerdSlow"),
    Row<GameGunnerFowerdMid>("GameGunnerFowerdMid"),
    Row<GameGunnerFowerdFast>("GameGunnerFowerdFast"),
    Row<GameGunnerNova>("GameGunnerNova"),
    Row<GameGunnerS120Nova>("GameGunnerS120Nova"),
    Row<GameGunnerShower>("GameGunnerShower"),
    Row<GameGunnerS120Shower>("GameGunnerS120Shower"),
    Row<GameGunnerSpotVary>("GameGunnerSpotVary"),
    Row<GameGunnerTurnR>("GameGunnerTurnR"),
    Row<GameGunnerTurnL>("GameGunnerTurnL"),
    Row<GameGunnerS120Fowerd>("GameGunnerS120Fowerd"),
    Row<GameGunnerS120Sheet>("GameGunnerS120Sheet"),
    Row<GameGunnerS120Side>("GameGunnerS120Side"),
    Row<GameGunnerS120Spot>("GameGunnerS120Spot"),
};
// clang-format on
static_assert(kGunners.size() == kGunnerVariantCount);
}  // namespace

std::span<const NamedMaker<GameGunner>> GunnerMakers() { return kGunners; }
