// Area-3: its stages in play order, recorded with a clear mark.
#include "stages/Scenarios.h"
#include "stages/area3/Area3.h"

void GameScenario3::StagesSetup() {
  ScenarioCondition = 2;
  RedimStageArrey(15);
  SetStageArrey(0, New<GameStg3000>());
  SetStageArrey(1, New<GameStg3001>());
  SetStageArrey(2, New<GameStg3002>());
  SetStageArrey(3, New<GameStg3003>());
  SetStageArrey(4, New<GameStg3004>());
  SetStageArrey(5, New<GameStg3005>());
  SetStageArrey(6, New<GameStg3006>());
  SetStageArrey(7, New<GameStg3007>());
  SetStageArrey(8, New<GameStg3008>());
  SetStageArrey(9, New<GameStg3009>());
  SetStageArrey(10, New<GameStg3010>());
  SetStageArrey(11, New<GameStg3011>());
  SetStageArrey(12, New<GameStg3012>());
  SetStageArrey(13, New<GameStg3013>());
  SetStageArrey(14, New<GameStg3014>());
  SetStageArrey(15, New<GameStg3015>());
}
