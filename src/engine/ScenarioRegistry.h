#pragma once
#include <functional>
#include <memory>

class GameField;
class GameScenario;

// The engine makes the ten scenarios through one factory that the stages
// library (built on the engine) registers; tests register their own. The
// factory answers a scenario for index 0..9, already constructed with the
// field (MakeGameScenario), or none for an index it does not know.
using ScenarioFactory = std::function<std::shared_ptr<GameScenario>(int index, GameField* field)>;

// Installs the factory (an empty one removes it).
void RegisterScenarioFactory(ScenarioFactory factory);
bool HasScenarioFactory();

// Scenario index for the field: the factory's; an index the factory does not
// know is a fatal error naming it. With no factory (a field driven without
// the stage library) every scenario is an empty GameScenario that ends at
// once. A scenario that the factory did not construct is constructed here.
std::shared_ptr<GameScenario> MakeScenario(int index, GameField* field);
