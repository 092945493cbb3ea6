// Scenario 8: never offered, like scenario 6; its one stage, the opening, is
// never played.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/unoffered/Unoffered.h"

void GameScenario8::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kNeverOffered;
  Stages({
      New<GameStg8000>,
  });
}
