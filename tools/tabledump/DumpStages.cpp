// "stages": every stage script's object table and event list, read back from
// the stage as its set-up builds them on the field (its enemy table emptied
// before and after each stage).
#include <QJsonArray>
#include <QString>
#include <memory>
#include <typeinfo>
#include <variant>

#include "Dump.h"
#include "DumpNames.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "engine/TypeName.h"
#include "stages/Stages.h"

namespace {

// Compares addresses, not classes, so two table entries of the same kind stay distinct. The first
// match wins if one object is listed twice, and -1 means the event's enemy is not in the table.
int IndexOf(const GameStg& stage, const GameObjEnemy* enemy) {
  for (int i = 0; i <= stage.ObjUpperBound(); ++i) {
    if (stage.ObjAt(i) == enemy) return i;
  }
  return -1;
}

// Both loops run up to an inclusive upper bound, so a table of three objects has upper bound 2.
// Every object entry is dereferenced, so none may be null.
QJsonObject DumpStage(const GameStg& stage) {
  QJsonArray objects;
  for (int i = 0; i <= stage.ObjUpperBound(); ++i) {
    GameObjEnemy* enemy = stage.ObjAt(i);
    QJsonObject row;
    row.insert("index", i);
    row.insert("enemy", NameOf(enemy));
    row.insert("behaviour", NameOf(enemy->RefBihavior()));
    row.insert("gunner", NameOf(enemy->RefGunner()));
    row.insert("option", OptionOf(enemy->Option()));
    // A zero rate writes null and hides whatever gift type is set.
    row.insert("gift", enemy->GiftRate() != 0
                           ? QJsonValue(QJsonObject{{"type", enemy->GiftType()}, {"rate", enemy->GiftRate()}})
                           : QJsonValue());
    objects.append(row);
  }
  QJsonArray events;
  for (int k = 0; k <= stage.EventUpperBound(); ++k) {
    const GameEvent* event = stage.EventAt(k);
    QJsonObject row;
    row.insert("step", event->StartTime());
    // Events name their object by table index, so an event whose enemy is the third entry writes
    // 2.
    row.insert("object", IndexOf(stage, event->Enemy()));
    row.insert("x", event->OffsetX());
    row.insert("y", event->OffsetY());
    row.insert("boss", event->BossFlag());
    events.append(row);
  }
  return QJsonObject{{"objects", objects}, {"events", events}};
}

}  // namespace

// Each stage is made on an emptied field, stepped once so its tables exist, read back, then
// cleared.
QJsonObject DumpStages(HeadlessField& field) {
  QJsonObject out;
  for (const NamedMaker<GameStg>& maker : StageMakers()) {
    field.Field().ClearEnemys();
    const std::shared_ptr<GameStg> stage = maker.make();
    stage->GameSetup(&field.Field());
    stage->GameStep();  // the first step builds the tables
    out.insert(maker.name, DumpStage(*stage));
    stage->StageClear();
  }
  field.Field().ClearEnemys();
  return out;
}
