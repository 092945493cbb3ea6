// "scenarios": every scenario list as the factory makes it: its condition
// and its stages' class names in play order.
#include <QJsonArray>
#include <QString>
#include <typeinfo>

#include "Dump.h"
#include "engine/GameScenario.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"
#include "engine/TypeName.h"
#include "stages/Stages.h"

QJsonObject DumpScenarios(HeadlessField& field) {
  constexpr int kScenarioUpper = 9;
  RegisterGameScenarios();
  QJsonObject out;
  for (int i = 0; i <= kScenarioUpper; ++i) {
    field.Field().ClearEnemys();
    const std::shared_ptr<GameScenario> scenario = MakeScenario(i, &field.Field());
    QJsonArray stages;
    for (int k = 0; k <= scenario->StageUpperBound(); ++k) {
      const GameStg* stage = scenario->StageAt(k);
      stages.append(stage != nullptr ? QJsonValue(QString::fromStdString(stage->StageName())) : QJsonValue());
    }
    QJsonObject entry;
    entry.insert("condition", scenario->RefScenarioCondition());
    entry.insert("stages", stages);
    const GameScenario& list = *scenario;  // typeid of a plain reference: no call inside it
    out.insert(QString::fromStdString(TypeName(typeid(list))), entry);
  }
  field.Field().ClearEnemys();
  return out;
}
