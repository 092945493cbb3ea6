// Area-5: its stages in play order, recorded with a clear mark.
#include "stages/Scenarios.h"
#include "stages/area5/Area5.h"

void GameScenario5::StagesSetup() {
  ScenarioCondition = 2;
  RedimStageArrey(5);
  SetStageArrey(0, New<GameStg5000>());
  SetStageArrey(1, New<GameStg5001>());
  SetStageArrey(2, New<GameStg5002>());
  SetStageArrey(3, New<GameStg5003>());
  SetStageArrey(4, New<GameStg5004>());
  SetStageArrey(5, New<GameStg5005>());
}
