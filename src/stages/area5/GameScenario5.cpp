// Area-5: its stages in play order, recorded with a clear mark.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/area5/Area5.h"

void GameScenario5::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  Stages({
      New<GameStg5000>,
      New<GameStg5001>,
      New<GameStg5002>,
      New<GameStg5003>,
      New<GameStg5004>,
      New<GameStg5005>,
  });
}
