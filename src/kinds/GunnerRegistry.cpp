/*
 * Builds the constant name-to-maker table of all twenty gunner variants, one SKR_MAKER_ROW per
 * class, and hands it out through GunnerMakers. The static_assert ties the row count to
 * kGunnerVariantCount, so adding a variant class without its row, or a row without updating the
 * count, stops the build.
 */
#include <array>

#include "kinds/Gunners.h"
#include "kinds/Registry.h"

namespace {
// clang-format off
constexpr std::array kGunners{
    SKR_MAKER_ROW(GameGunner, GameGunnerRndSlow),
    SKR_MAKER_ROW(GameGunner, GameGunnerRndMid),
    SKR_MAKER_ROW(GameGunner, GameGunnerRndFast),
    SKR_MAKER_ROW(GameGunner, GameGunnerSpotSlow),
    SKR_MAKER_ROW(GameGunner, GameGunnerSpotMid),
    SKR_MAKER_ROW(GameGunner, GameGunnerSpotFast),
    SKR_MAKER_ROW(GameGunner, GameGunnerFowerdSlow),
    SKR_MAKER_ROW(GameGunner, GameGunnerFowerdMid),
    SKR_MAKER_ROW(GameGunner, GameGunnerFowerdFast),
    SKR_MAKER_ROW(GameGunner, GameGunnerNova),
    SKR_MAKER_ROW(GameGunner, GameGunnerS120Nova),
    SKR_MAKER_ROW(GameGunner, GameGunnerShower),
    SKR_MAKER_ROW(GameGunner, GameGunnerS120Shower),
    SKR_MAKER_ROW(GameGunner, GameGunnerSpotVary),
    SKR_MAKER_ROW(GameGunner, GameGunnerTurnR),
    SKR_MAKER_ROW(GameGunner, GameGunnerTurnL),
    SKR_MAKER_ROW(GameGunner, GameGunnerS120Fowerd),
    SKR_MAKER_ROW(GameGunner, GameGunnerS120Sheet),
    SKR_MAKER_ROW(GameGunner, GameGunnerS120Side),
    SKR_MAKER_ROW(GameGunner, GameGunnerS120Spot),
};
// clang-format on
static_assert(kGunners.size() == kGunnerVariantCount);
}  // namespace

// The span only views the namespace-scope array, which has static storage, so callers may keep it
// for the whole run without copying any row.
std::span<const NamedMaker<GameGunner>> GunnerMakers() { return kGunners; }
