#pragma once
// The ten scenario lists the area selector makes: 0 the test scenario, 1 to 5
// the areas, 6 to 9 never offered. Each only lists its stages.
#include "engine/GameScenario.h"

// The argument is a class name, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKR_SCENARIO_LIST(Name)      \
  class Name : public GameScenario { \
   protected:                        \
    void StagesSetup() override;     \
  };
// NOLINTEND(bugprone-macro-parentheses)

SKR_SCENARIO_LIST(GameScenario0)
SKR_SCENARIO_LIST(GameScenario1)
SKR_SCENARIO_LIST(GameScenario2)
SKR_SCENARIO_LIST(GameScenario3)
SKR_SCENARIO_LIST(GameScenario4)
SKR_SCENARIO_LIST(GameScenario5)
SKR_SCENARIO_LIST(GameScenario6)
SKR_SCENARIO_LIST(GameScenario7)
SKR_SCENARIO_LIST(GameScenario8)
SKR_SCENARIO_LIST(GameScenario9)

#undef SKR_SCENARIO_LIST
