// Scenario 9: never offered, like scenario 6; its one stage, the opening, is
// never played.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/unoffered/Unoffered.h"

void GameScenario9::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kNeverOffered;
  Stages({
      New<GameStg9000>,
  });
}
