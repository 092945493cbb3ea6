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

// Every stage script, in scenario order: GameStg0000 to GameStg0005, Area-1
// to Area-5, then GameStg6000 to GameStg9000.
std::span<const NamedMaker<GameStg>> StageMakers();
