#include <array>

#include "kinds/Behaviours.h"
#include "kinds/Registry.h"

namespace {
template <class T>
constexpr NamedMaker<GameBhv> Row(const char* name) {
  return {name, &MakeAs<GameBhv, T>};
}

// clang-format off
constexpr std::array kBehaviours{
    Row<GameBhvDown>("GameBhvDown"),
    Row<GameBhvRight>("GameBhvRight"),
    Row<GameBhvLeft>("GameBhvLeft"),
    Row<GameBhvUp>("GameBhvUp"),
    Row<GameBhvDownRight>("GameBhvDownRight"),
    Row<GameBhvDownLeft>("GameBhvDownLeft"),
    Row<GameBhvUpRight>("GameBhvUpRight"),
    Row<GameBhvUpLeft>("GameBhvUpLeft"),
    Row<GameBhvChaseS>("GameBhvChaseS"),
    Row<GameBhvChaseL>("GameBhvChaseL"),
    Row<GameBhvChase100>("GameBhvChase100"),
    Row<GameBhvChase200>("GameBhvChase200"),
    Row<GameBhvChaseAway>("GameBhvChaseAway"),
    Row<GameBhvDownRightChaseL>("GameBhvDownRightChaseL"),
    Row<GameBhvDownLeftChaseL>("GameBhvDownLeftChaseL"),
    Row<GameBhvUpRightChaseL>("GameBhvUpRightChaseL"),
    Row<GameBhvUpLeftChaseL>("GameBhvUpLeftChaseL"),
    Row<GameBhvBoss1>("GameBhvBoss1"),
    Row<GameBhvBoss2>("GameBhvBoss2"),
    Row<GameBhvBoss3>("GameBhvBoss3"),
    Row<GameBhvAim>("GameBhvAim"),
    Row<GameBhvDownChaseL>("GameBhvDownChaseL"),
    Row<GameBhvRightChaseL>("GameBhvRightChaseL"),
    Row<GameBhvLeftChaseL>("GameBhvLeftChaseL"),
    Row<GameBhvUpChaseL>("GameBhvUpChaseL"),
    Row<GameBhvRoundR100>("GameBhvRoundR100"),
    Row<GameBhvRoundL100>("GameBhvRoundL100"),
    Row<GameBhvDown150Stay>("GameBhvDown150Stay"),
    Row<GameBhvRight100Stay>("GameBhvRight100Stay"),
    Row<GameBhvLeft100Stay>("GameBhvLeft100Stay"),
    Row<GameBhvDown2RightChaseL>("GameBhvDown2RightChaseL"),
    Row<GameBhvDown2LeftChaseL>("GameBhvDown2LeftChaseL"),
    Row<GameBhvUp2Right>("GameBhvUp2Right"),
    Row<GameBhvUp2Left>("GameBhvUp2Left"),
    Row<GameBhvBossS>("GameBhvBossS"),
};
// clang-format on
static_assert(kBehaviours.size() == kBehaviourVariantCount);
}  // namespace

std::span<const NamedMaker<GameBhv>> BehaviourMakers() { return kBehaviours; }
