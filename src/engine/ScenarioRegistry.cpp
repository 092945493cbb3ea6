#include "engine/ScenarioRegistry.h"

#include <string>

#include "engine/GameScenario.h"
#include "platform/Error.h"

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
  if (Factory()) {
    s = Factory()(index, field);
    // Every index the selector asks for has a list: a gap is a mistake, not an empty area.
    if (s == nullptr) FatalError("MakeScenario: no scenario list for index " + std::to_string(index));
  } else {
    s = std::make_shared<GameScenario>();
  }
  if (!s->Constructed()) s->Constructor(field);
  return s;
}
