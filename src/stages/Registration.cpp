// The stage library's entry points: the scenario factory and the table of
// every stage script of the test scenario, the openings, Area-1 and Area-2.
#include <array>
#include <memory>

#include "engine/ScenarioRegistry.h"
#include "stages/Scenarios.h"
#include "stages/Stages.h"
#include "stages/area0/Area0.h"
#include "stages/area1/Area1.h"
#include "stages/area2/Area2.h"
#include "stages/openings/Openings.h"

namespace {

using ScenarioMaker = std::shared_ptr<GameScenario> (*)(GameField*);

template <class T>
std::shared_ptr<GameScenario> MakeList(GameField* field) {
  return MakeGameScenario<T>(field);
}

// Scenario i is made by row i.
constexpr std::array<ScenarioMaker, 10> kScenarioMakers = {
    &MakeList<GameScenario0>, &MakeList<GameScenario1>, &MakeList<GameScenario2>, &MakeList<GameScenario3>,
    &MakeList<GameScenario4>, &MakeList<GameScenario5>, &MakeList<GameScenario6>, &MakeList<GameScenario7>,
    &MakeList<GameScenario8>, &MakeList<GameScenario9>};

#define SKR_STAGE_ROW(Name) SKR_MAKER_ROW(GameStg, Name)

constexpr NamedMaker<GameStg> kStageMakers[] = {
    SKR_STAGE_ROW(GameStg0000), SKR_STAGE_ROW(GameStg0001), SKR_STAGE_ROW(GameStg0002),
    SKR_STAGE_ROW(GameStg0003), SKR_STAGE_ROW(GameStg0004), SKR_STAGE_ROW(GameStg0005),
    SKR_STAGE_ROW(GameStg1000), SKR_STAGE_ROW(GameStg1001), SKR_STAGE_ROW(GameStg1002),
    SKR_STAGE_ROW(GameStg1003), SKR_STAGE_ROW(GameStg1004), SKR_STAGE_ROW(GameStg1005),
    SKR_STAGE_ROW(GameStg1006), SKR_STAGE_ROW(GameStg1007), SKR_STAGE_ROW(GameStg2000),
    SKR_STAGE_ROW(GameStg2001), SKR_STAGE_ROW(GameStg2002), SKR_STAGE_ROW(GameStg2003),
    SKR_STAGE_ROW(GameStg2004), SKR_STAGE_ROW(GameStg2005), SKR_STAGE_ROW(GameStg2006),
    SKR_STAGE_ROW(GameStg2007), SKR_STAGE_ROW(GameStg2008), SKR_STAGE_ROW(GameStg2009),
    SKR_STAGE_ROW(GameStg2010), SKR_STAGE_ROW(GameStg2011), SKR_STAGE_ROW(GameStg2012),
    SKR_STAGE_ROW(GameStg2013), SKR_STAGE_ROW(GameStg2014), SKR_STAGE_ROW(GameStg2015),
    SKR_STAGE_ROW(GameStg6000), SKR_STAGE_ROW(GameStg7000), SKR_STAGE_ROW(GameStg8000),
    SKR_STAGE_ROW(GameStg9000)};
static_assert(std::size(kStageMakers) == 6 + 8 + 16 + 4, "test scenario, Area-1, Area-2, scenarios 6 to 9");

#undef SKR_STAGE_ROW

}  // namespace

void RegisterGameScenarios() {
  RegisterScenarioFactory([](int index, GameField* field) -> std::shared_ptr<GameScenario> {
    if (index < 0 || index >= static_cast<int>(kScenarioMakers.size())) return nullptr;
    return kScenarioMakers[static_cast<size_t>(index)](field);
  });
}

std::span<const NamedMaker<GameStg>> StageMakersEarly() { return kStageMakers; }
