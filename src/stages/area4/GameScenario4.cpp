// Area-4: its stages in play order, recorded with a clear mark.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/area4/Area4.h"

void GameScenario4::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  // These sixteen stages, GameStg4000 to GameStg4015, match the Area-4 rows in StageMakersLate. A
  // stage added here must also be added there, where a static_assert checks the total.
  Stages({
      New<GameStg4000>,
      New<GameStg4001>,
      New<GameStg4002>,
      New<GameStg4003>,
      New<GameStg4004>,
      New<GameStg4005>,
      New<GameStg4006>,
      New<GameStg4007>,
      New<GameStg4008>,
      New<GameStg4009>,
      New<GameStg4010>,
      New<GameStg4011>,
      New<GameStg4012>,
      New<GameStg4013>,
      New<GameStg4014>,
      New<GameStg4015>,
  });
}
