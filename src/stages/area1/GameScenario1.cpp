// Area-1: its stages in play order, recorded with a clear mark.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/area1/Area1.h"

void GameScenario1::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  Stages({
      New<GameStg1000>,
      New<GameStg1001>,
      New<GameStg1002>,
      New<GameStg1003>,
      New<GameStg1004>,
      New<GameStg1005>,
      New<GameStg1006>,
      New<GameStg1007>,
  });
}
