#include "engine/ScenarioRegistry.h"

#include "engine/GameScenario.h"

namespace {
ScenarioFactory& Factory() {
  static ScenarioFactory factory;
  return factory;
}
}  // namespace

void RegisterScenarioFactory(ScenarioFactory factory) { Factory() = std::move(factory); }

bool HasScenarioFactory() { return static_cast<bool>(Factory()); }

std::shared_ptr<GameScenario> MakeScenario(int index, GameField* field) {
  std::shared_ptr<GameScenario> s;
  if (Factory()) s = Factory()(index, field);
  if (s == nullptr) s = std::make_shared<GameScenario>();
  if (!s->Constructed()) s->Constructor(field);
  return s;
}
