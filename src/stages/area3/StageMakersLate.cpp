// The table of every stage script of Area-3, Area-4 and Area-5, in scenario
// order, for the tools and the tests.
#include <iterator>

#include "stages/Stages.h"
#include "stages/area3/Area3.h"
#include "stages/area4/Area4.h"
#include "stages/area5/Area5.h"

namespace {

// Fixes the base type to GameStg, so each row names only its stage class. The macro is undefined
// right after the table.
#define SKR_STAGE_ROW(Name) SKR_MAKER_ROW(GameStg, Name)

// The rows run in order: 3000 to 3015, then 4000 to 4015, then 5000 to 5005.
constexpr NamedMaker<GameStg> kStageMakers[] = {
    SKR_STAGE_ROW(GameStg3000), SKR_STAGE_ROW(GameStg3001), SKR_STAGE_ROW(GameStg3002),
    SKR_STAGE_ROW(GameStg3003), SKR_STAGE_ROW(GameStg3004), SKR_STAGE_ROW(GameStg3005),
    SKR_STAGE_ROW(GameStg3006), SKR_STAGE_ROW(GameStg3007), SKR_STAGE_ROW(GameStg3008),
    SKR_STAGE_ROW(GameStg3009), SKR_STAGE_ROW(GameStg3010), SKR_STAGE_ROW(GameStg3011),
    SKR_STAGE_ROW(GameStg3012), SKR_STAGE_ROW(GameStg3013), SKR_STAGE_ROW(GameStg3014),
    SKR_STAGE_ROW(GameStg3015), SKR_STAGE_ROW(GameStg4000), SKR_STAGE_ROW(GameStg4001),
    SKR_STAGE_ROW(GameStg4002), SKR_STAGE_ROW(GameStg4003), SKR_STAGE_ROW(GameStg4004),
    SKR_STAGE_ROW(GameStg4005), SKR_STAGE_ROW(GameStg4006), SKR_STAGE_ROW(GameStg4007),
    SKR_STAGE_ROW(GameStg4008), SKR_STAGE_ROW(GameStg4009), SKR_STAGE_ROW(GameStg4010),
    SKR_STAGE_ROW(GameStg4011), SKR_STAGE_ROW(GameStg4012), SKR_STAGE_ROW(GameStg4013),
    SKR_STAGE_ROW(GameStg4014), SKR_STAGE_ROW(GameStg4015), SKR_STAGE_ROW(GameStg5000),
    SKR_STAGE_ROW(GameStg5001), SKR_STAGE_ROW(GameStg5002), SKR_STAGE_ROW(GameStg5003),
    SKR_STAGE_ROW(GameStg5004), SKR_STAGE_ROW(GameStg5005)};
// 16 + 16 + 6 = 38 rows. The build fails if a row is added or removed without changing this count.
static_assert(std::size(kStageMakers) == 16 + 16 + 6, "Area-3, Area-4, Area-5");

#undef SKR_STAGE_ROW

}  // namespace

// Returns a view over the static array without copying it. The array lives for the whole program,
// so the span stays valid.
std::span<const NamedMaker<GameStg>> StageMakersLate() { return kStageMakers; }
