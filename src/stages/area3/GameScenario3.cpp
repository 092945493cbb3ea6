// Area-3: its stages in play order, recorded with a clear mark.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/area3/Area3.h"

// Sets the scenario mark first and then hands Stages() the list; all sixteen entries are built
// with New<>, one per stage class.
void GameScenario3::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  // A stage's turn is its place in this list: GameStg3000 is first and GameStg3015 sixteenth, so
  // inserting an entry moves every later stage back one.
  Stages({
      New<GameStg3000>,
      New<GameStg3001>,
      New<GameStg3002>,
      New<GameStg3003>,
      New<GameStg3004>,
      New<GameStg3005>,
      New<GameStg3006>,
      New<GameStg3007>,
      New<GameStg3008>,
      New<GameStg3009>,
      New<GameStg3010>,
      New<GameStg3011>,
      New<GameStg3012>,
      New<GameStg3013>,
      New<GameStg3014>,
      New<GameStg3015>,
  });
}
