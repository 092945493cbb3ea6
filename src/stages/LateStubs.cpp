// Stand-ins for Area-3 to Area-5 until their stage scripts exist: offered by
// the selector (condition 1) but never recorded, and ending at once.
#include "stages/Scenarios.h"
#include "stages/Stages.h"

void GameScenario3::StagesSetup() { ScenarioCondition = 1; }
void GameScenario4::StagesSetup() { ScenarioCondition = 1; }
void GameScenario5::StagesSetup() { ScenarioCondition = 1; }

std::span<const NamedMaker<GameStg>> StageMakersLate() { return {}; }
