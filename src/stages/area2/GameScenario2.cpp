// Area-2: its stages in play order, recorded with a clear mark.
#include "engine/GameCodes.h"
#include "stages/Scenarios.h"
#include "stages/area2/Area2.h"

// Sets the scenario mark first and then hands Stages() the list; all sixteen entries are built
// with New<>, one per stage class.
void GameScenario2::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  // A stage's turn is its place in this list: GameStg2000 is first and GameStg2015 sixteenth, so
  // inserting an entry moves every later stage back one.
  Stages({
      New<GameStg2000>,
      New<GameStg2001>,
      New<GameStg2002>,
      New<GameStg2003>,
      New<GameStg2004>,
      New<GameStg2005>,
      New<GameStg2006>,
      New<GameStg2007>,
      New<GameStg2008>,
      New<GameStg2009>,
      New<GameStg2010>,
      New<GameStg2011>,
      New<GameStg2012>,
      New<GameStg2013>,
      New<GameStg2014>,
      New<GameStg2015>,
  });
}
