// The stage library's entry points: the scenario factory and the table of
// every stage script, in scenario order.
#include <array>
#include <iterator>
#include <memory>

#include "engine/ScenarioRegistry.h"
#include "stages/Scenarios.h"
#include "stages/Stages.h"
#include "stages/area0/Area0.h"
#include "stages/area1/Area1.h"
#include "stages/area2/Area2.h"
#include "stages/area3/Area3.h"
#include "stages/area4/Area4.h"
#include "stages/area5/Area5.h"
#include "stages/unoffered/Unoffered.h"

namespace {

using ScenarioMaker = std::shared_ptr<GameScenario> (*)(GameField*);

// Each instantiation is an ordinary function with the ScenarioMaker signature, so its address can
// sit in the constexpr table below; it passes the field straight to MakeGameScenario for class T.
template <class T>
std::shared_ptr<GameScenario> MakeList(GameField* field) {
  return MakeGameScenario<T>(field);
}

// Scenario i is made by row i.
constexpr std::array<ScenarioMaker, 10> kScenarioMakers = {
    &MakeList<GameScenario0>, &MakeList<GameScenario1>, &MakeList<GameScenario2>, &MakeList<GameScenario3>,
    &MakeList<GameScenario4>, &MakeList<GameScenario5>, &MakeList<GameScenario6>, &MakeList<GameScenario7>,
    &MakeList<GameScenario8>, &MakeList<GameScenario9>};

// Shorthand that fixes SKR_MAKER_ROW's first argument to GameStg, so each table row names only its
// script class; it is undefined again right after the table so the name stays local to this file.
#define SKR_STAGE_ROW(Name) SKR_MAKER_ROW(GameStg, Name)

// clang-format off
constexpr NamedMaker<GameStg> kStageMakers[] = {
    SKR_STAGE_ROW(GameStg0000), SKR_STAGE_ROW(GameStg0001), SKR_STAGE_ROW(GameStg0002), SKR_STAGE_ROW(GameStg0003),
    SKR_STAGE_ROW(GameStg0004), SKR_STAGE_ROW(GameStg0005), SKR_STAGE_ROW(GameStg1000), SKR_STAGE_ROW(GameStg1001),
    SKR_STAGE_ROW(GameStg1002), SKR_STAGE_ROW(GameStg1003), SKR_STAGE_ROW(GameStg1004), SKR_STAGE_ROW(GameStg1005),
    SKR_STAGE_ROW(GameStg1006), SKR_STAGE_ROW(GameStg1007), SKR_STAGE_ROW(GameStg2000), SKR_STAGE_ROW(GameStg2001),
    SKR_STAGE_ROW(GameStg2002), SKR_STAGE_ROW(GameStg2003), SKR_STAGE_ROW(GameStg2004), SKR_STAGE_ROW(GameStg2005),
    SKR_STAGE_ROW(GameStg2006), SKR_STAGE_ROW(GameStg2007), SKR_STAGE_ROW(GameStg2008), SKR_STAGE_ROW(GameStg2009),
    SKR_STAGE_ROW(GameStg2010), SKR_STAGE_ROW(GameStg2011), SKR_STAGE_ROW(GameStg2012), SKR_STAGE_ROW(GameStg2013),
    SKR_STAGE_ROW(GameStg2014), SKR_STAGE_ROW(GameStg2015), SKR_STAGE_ROW(GameStg3000), SKR_STAGE_ROW(GameStg3001),
    SKR_STAGE_ROW(GameStg3002), SKR_STAGE_ROW(GameStg3003), SKR_STAGE_ROW(GameStg3004), SKR_STAGE_ROW(GameStg3005),
    SKR_STAGE_ROW(GameStg3006), SKR_STAGE_ROW(GameStg3007), SKR_STAGE_ROW(GameStg3008), SKR_STAGE_ROW(GameStg3009),
    SKR_STAGE_ROW(GameStg3010), SKR_STAGE_ROW(GameStg3011), SKR_STAGE_ROW(GameStg3012), SKR_STAGE_ROW(GameStg3013),
    SKR_STAGE_ROW(GameStg3014), SKR_STAGE_ROW(GameStg3015), SKR_STAGE_ROW(GameStg4000), SKR_STAGE_ROW(GameStg4001),
    SKR_STAGE_ROW(GameStg4002), SKR_STAGE_ROW(GameStg4003), SKR_STAGE_ROW(GameStg4004), SKR_STAGE_ROW(GameStg4005),
    SKR_STAGE_ROW(GameStg4006), SKR_STAGE_ROW(GameStg4007), SKR_STAGE_ROW(GameStg4008), SKR_STAGE_ROW(GameStg4009),
    SKR_STAGE_ROW(GameStg4010), SKR_STAGE_ROW(GameStg4011), SKR_STAGE_ROW(GameStg4012), SKR_STAGE_ROW(GameStg4013),
    SKR_STAGE_ROW(GameStg4014), SKR_STAGE_ROW(GameStg4015), SKR_STAGE_ROW(GameStg5000), SKR_STAGE_ROW(GameStg5001),
    SKR_STAGE_ROW(GameStg5002), SKR_STAGE_ROW(GameStg5003), SKR_STAGE_ROW(GameStg5004), SKR_STAGE_ROW(GameStg5005),
    SKR_STAGE_ROW(GameStg6000), SKR_STAGE_ROW(GameStg7000), SKR_STAGE_ROW(GameStg8000), SKR_STAGE_ROW(GameStg9000),
};
// clang-format on
static_assert(std::size(kStageMakers) == 6 + 8 + 16 + 16 + 16 + 6 + 4,
              "the test scenario, Area-1 to Area-5, 6 to 9");

#undef SKR_STAGE_ROW

}  // namespace

// Installs one capture-free lambda as the scenario factory. It looks up scenarios only through
// kScenarioMakers, so adding a scenario means a new row there and a larger array size.
void RegisterGameScenarios() {
  // The lambda holds no state; the field pointer is passed on to the maker as given.
  RegisterScenarioFactory([](int index, GameField* field) -> std::shared_ptr<GameScenario> {
    // The size is cast to int so the test stays signed: index -1 fails the first test and returns
    // nullptr, instead of wrapping to a huge unsigned value; index 10 fails the second.
    if (index < 0 || index >= static_cast<int>(kScenarioMakers.size())) return nullptr;
    // Here index is known to be 0..9, so the cast to size_t loses nothing; for example, index 3
    // calls MakeList<GameScenario3>(field).
    return kScenarioMakers[static_cast<size_t>(index)](field);
  });
}

// The span views the static array, so it stays valid for the whole run; it holds 72 entries (6 + 8
// + 16 + 16 + 16 + 6 + 4, as the static_assert checks), in table order.
std::span<const NamedMaker<GameStg>> StageMakers() { return kStageMakers; }
