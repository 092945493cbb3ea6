/*
 * Builds the registry's list of behaviour makers as one constant table, one SKR_MAKER_ROW entry
 * per behaviour class, in the same order as the class list in Behaviours.h. The static_assert ties
 * the table's length to kBehaviourVariantCount, so a new variant needs both a row here and a
 * raised count, or the build stops. BehaviourMakers hands the table out unchanged.
 */
#include <array>

#include "kinds/Behaviours.h"
#include "kinds/Registry.h"

namespace {
// clang-format off
constexpr std::array kBehaviours{
    SKR_MAKER_ROW(GameBhv, GameBhvDown),
    SKR_MAKER_ROW(GameBhv, GameBhvRight),
    SKR_MAKER_ROW(GameBhv, GameBhvLeft),
    SKR_MAKER_ROW(GameBhv, GameBhvUp),
    SKR_MAKER_ROW(GameBhv, GameBhvDownRight),
    SKR_MAKER_ROW(GameBhv, GameBhvDownLeft),
    SKR_MAKER_ROW(GameBhv, GameBhvUpRight),
    SKR_MAKER_ROW(GameBhv, GameBhvUpLeft),
    SKR_MAKER_ROW(GameBhv, GameBhvChaseS),
    SKR_MAKER_ROW(GameBhv, GameBhvChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvChase100),
    SKR_MAKER_ROW(GameBhv, GameBhvChase200),
    SKR_MAKER_ROW(GameBhv, GameBhvChaseAway),
    SKR_MAKER_ROW(GameBhv, GameBhvDownRightChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvDownLeftChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvUpRightChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvUpLeftChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvBoss1),
    SKR_MAKER_ROW(GameBhv, GameBhvBoss2),
    SKR_MAKER_ROW(GameBhv, GameBhvBoss3),
    SKR_MAKER_ROW(GameBhv, GameBhvAim),
    SKR_MAKER_ROW(GameBhv, GameBhvDownChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvRightChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvLeftChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvUpChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvRoundR100),
    SKR_MAKER_ROW(GameBhv, GameBhvRoundL100),
    SKR_MAKER_ROW(GameBhv, GameBhvDown150Stay),
    SKR_MAKER_ROW(GameBhv, GameBhvRight100Stay),
    SKR_MAKER_ROW(GameBhv, GameBhvLeft100Stay),
    SKR_MAKER_ROW(GameBhv, GameBhvDown2RightChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvDown2LeftChaseL),
    SKR_MAKER_ROW(GameBhv, GameBhvUp2Right),
    SKR_MAKER_ROW(GameBhv, GameBhvUp2Left),
    SKR_MAKER_ROW(GameBhv, GameBhvBossS),
};
// clang-format on
static_assert(kBehaviours.size() == kBehaviourVariantCount);
}  // namespace

// The span views the file-local constexpr array, which has static storage, so callers may keep the
// span for the whole program; it holds exactly kBehaviourVariantCount entries.
std::span<const NamedMaker<GameBhv>> BehaviourMakers() { return kBehaviours; }
