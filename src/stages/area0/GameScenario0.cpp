// Test scenario: its stages in play order. Reached only by its own command, it keeps
// a record and a clear mark like an area.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/area0/Area0.h"

void GameScenario0::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  Stages({
      New<GameStg0000>,
      New<GameStg0001>,
      New<GameStg0002>,
      New<GameStg0003>,
      New<GameStg0004>,
      New<GameStg0005>,
  });
}
