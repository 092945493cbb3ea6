// "launchers": what every launcher builds (enemy, behaviour, gunner, option)
// and where it places it from its owner's centre.
#include <QJsonArray>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <variant>

#include "Dump.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "engine/Replay.h"
#include "engine/TypeName.h"
#include "kinds/Registry.h"

namespace {

// The object's class name, or null for none.
template <class T>
QJsonValue NameOf(T* object) {
  if (object == nullptr) return QJsonValue();
  return QString::fromStdString(TypeName(typeid(*object)));
}

QJsonValue OptionOf(const GameOption& option) {
  if (const int* n = std::get_if<int>(&option)) return QJsonObject{{"int", *n}};
  if (const std::string* s = std::get_if<std::string>(&option))
    return QJsonObject{{"text", QString::fromStdString(*s)}};
  return QJsonValue();
}

void DumpTable(HeadlessField& field, std::span<const NamedMaker<GameSlave>> makers, QJsonObject& out) {
  for (const auto& maker : makers) {
    field.Field().ClearEnemys();  // room for the launcher's enemy
    const std::shared_ptr<GameSlave> slave = maker.make();
    slave->GameSetup(&field.Field());
    // A launcher whose enemy the table refused shows nulls.
    GameObjEnemy* enemy = slave->SlaveEnemy();
    out.insert(maker.name, QJsonObject{{"enemy", NameOf(enemy)},
                                       {"behaviour", enemy ? NameOf(enemy->RefBihavior()) : QJsonValue()},
                                       {"gunner", enemy ? NameOf(enemy->RefGunner()) : QJsonValue()},
                                       {"option", enemy ? OptionOf(enemy->Option()) : QJsonValue()},
                                       {"offset", QJsonArray{slave->RefOffsetX(), slave->RefOffsetY()}}});
  }
  field.Field().ClearEnemys();
}

}  // namespace

QJsonObject DumpLaunchers(HeadlessField& field) {
  QJsonObject out;
  DumpTable(field, LauncherMakersOne(), out);
  DumpTable(field, LauncherMakersTwo(), out);
  return out;
}
