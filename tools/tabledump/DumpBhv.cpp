// "behaviours": every behaviour variant's start values, bonus and action
// list, read back from the objects the registry makes.
#include <QJsonArray>

#include "Dump.h"
#include "engine/GameBhv.h"
#include "engine/Replay.h"
#include "kinds/Registry.h"

// The enemy table is emptied before each behaviour is made and set up, so every variant is set up
// on the same empty field.
QJsonObject DumpBehaviours(HeadlessField& field) {
  QJsonObject out;
  for (const auto& maker : BehaviourMakers()) {
    field.Field().ClearEnemys();
    const std::shared_ptr<GameBhv> bhv = maker.make();
    bhv->GameSetup(&field.Field());
    QJsonArray actions;
    // Empty action slots are skipped, so a list position need not match the action's index.
    for (int i = 0; i <= bhv->ActionUpperBound(); ++i) {
      const GameAction* a = bhv->ActionAt(i);
      if (a == nullptr) continue;
      // Each action is written as a six-number array in a fixed order.
      actions.append(QJsonArray{a->TargetType(), a->TargetOffsetX(), a->TargetOffsetY(), a->EndDistance(),
                                a->TimeLimit(), a->NextIndex()});
    }
    out.insert(maker.name, QJsonObject{{"initialPosX", bhv->RefInitialPosX()},
                                       {"initialPosY", bhv->RefInitialPosY()},
                                       {"initialSpeedD", bhv->InitialDirection()},
                                       {"score", bhv->RefScore()},
                                       {"actions", actions}});
  }
  return out;
}
