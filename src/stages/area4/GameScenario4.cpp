// Area-4: its stages in play order, recorded with a clear mark.
#include "stages/Scenarios.h"
#include "stages/area4/Area4.h"

void GameScenario4::StagesSetup() {
  ScenarioCondition = 2;
  RedimStageArrey(15);
  SetStageArrey(0, New<GameStg4000>());
  SetStageArrey(1, New<GameStg4001>());
  SetStageArrey(2, New<GameStg4002>());
  SetStageArrey(3, New<GameStg4003>());
  SetStageArrey(4, New<GameStg4004>());
  SetStageArrey(5, New<GameStg4005>());
  SetStageArrey(6, New<GameStg4006>());
  SetStageArrey(7, New<GameStg4007>());
  SetStageArrey(8, New<GameStg4008>());
  SetStageArrey(9, New<GameStg4009>());
  SetStageArrey(10, New<GameStg4010>());
  SetStageArrey(11, New<GameStg4011>());
  SetStageArrey(12, New<GameStg4012>());
  SetStageArrey(13, New<GameStg4013>());
  SetStageArrey(14, New<GameStg4014>());
  SetStageArrey(15, New<GameStg4015>());
}
