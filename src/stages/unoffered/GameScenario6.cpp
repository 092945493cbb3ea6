// Scenario 6: never offered, so the selector's count of areas stops before it,
// at 5; its one stage, the opening, is never played.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/unoffered/Unoffered.h"

void GameScenario6::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kNeverOffered;
  Stages({
      New<GameStg6000>,
  });
}
