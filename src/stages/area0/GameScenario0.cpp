// The scenario lists: each sets how the area selector treats its scenario
// (2 offered and recorded, 0 never offered) and lists its stages in play order.
#include "stages/Scenarios.h"
#include "stages/area0/Area0.h"
#include "stages/area1/Area1.h"
#include "stages/area2/Area2.h"
#include "stages/openings/Openings.h"

namespace {
constexpr int kOfferedAndRecorded = 2;  // an area: offered, opened, recorded
constexpr int kNeverOffered = 0;        // stops the selector's count of areas
}  // namespace

// The test scenario, reached only by its own command.
void GameScenario0::StagesSetup() {
  ScenarioCondition = kOfferedAndRecorded;
  RedimStageArrey(5);
  SetStageArrey(0, New<GameStg0000>());
  SetStageArrey(1, New<GameStg0001>());
  SetStageArrey(2, New<GameStg0002>());
  SetStageArrey(3, New<GameStg0003>());
  SetStageArrey(4, New<GameStg0004>());
  SetStageArrey(5, New<GameStg0005>());
}

// Area-1.
void GameScenario1::StagesSetup() {
  ScenarioCondition = kOfferedAndRecorded;
  RedimStageArrey(7);
  SetStageArrey(0, New<GameStg1000>());
  SetStageArrey(1, New<GameStg1001>());
  SetStageArrey(2, New<GameStg1002>());
  SetStageArrey(3, New<GameStg1003>());
  SetStageArrey(4, New<GameStg1004>());
  SetStageArrey(5, New<GameStg1005>());
  SetStageArrey(6, New<GameStg1006>());
  SetStageArrey(7, New<GameStg1007>());
}

// Area-2.
void GameScenario2::StagesSetup() {
  ScenarioCondition = kOfferedAndRecorded;
  RedimStageArrey(15);
  SetStageArrey(0, New<GameStg2000>());
  SetStageArrey(1, New<GameStg2001>());
  SetStageArrey(2, New<GameStg2002>());
  SetStageArrey(3, New<GameStg2003>());
  SetStageArrey(4, New<GameStg2004>());
  SetStageArrey(5, New<GameStg2005>());
  SetStageArrey(6, New<GameStg2006>());
  SetStageArrey(7, New<GameStg2007>());
  SetStageArrey(8, New<GameStg2008>());
  SetStageArrey(9, New<GameStg2009>());
  SetStageArrey(10, New<GameStg2010>());
  SetStageArrey(11, New<GameStg2011>());
  SetStageArrey(12, New<GameStg2012>());
  SetStageArrey(13, New<GameStg2013>());
  SetStageArrey(14, New<GameStg2014>());
  SetStageArrey(15, New<GameStg2015>());
}

// Never offered.
void GameScenario6::StagesSetup() {
  ScenarioCondition = kNeverOffered;
  RedimStageArrey(0);
  SetStageArrey(0, New<GameStg6000>());
}

// Never offered.
void GameScenario7::StagesSetup() {
  ScenarioCondition = kNeverOffered;
  RedimStageArrey(0);
  SetStageArrey(0, New<GameStg7000>());
}

// Never offered.
void GameScenario8::StagesSetup() {
  ScenarioCondition = kNeverOffered;
  RedimStageArrey(0);
  SetStageArrey(0, New<GameStg8000>());
}

// Never offered.
void GameScenario9::StagesSetup() {
  ScenarioCondition = kNeverOffered;
  RedimStageArrey(0);
  SetStageArrey(0, New<GameStg9000>());
}
