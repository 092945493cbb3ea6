#pragma once
// The stage library's entry points: the scenario factory the field's area
// selector makes its ten scenarios with, and the name -> maker table of every
// stage script, for the tools and the tests.
#include <span>

#include "kinds/Registry.h"

class GameStg;

// Installs the factory of GameScenario0 to GameScenario9. Called from the
// application's start-up and from the harnesses: a registration object in a
// static library could be dropped by the linker.
void RegisterGameScenarios();

// Every stage script: the test scenario's, the openings, Area-1 and Area-2.
std::span<const NamedMaker<GameStg>> StageMakersEarly();
// Every stage script of Area-3, Area-4 and Area-5.
std::span<const NamedMaker<GameStg>> StageMakersLate();
