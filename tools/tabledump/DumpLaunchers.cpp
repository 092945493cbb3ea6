// "launchers": what every launcher builds (enemy, behaviour, gunner, option)
// and where it places it from its owner's centre.
#include <QJsonArray>
#include <memory>

#include "Dump.h"
#include "DumpNames.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "engine/Replay.h"
#include "kinds/Registry.h"

QJsonObject DumpLaunchers(HeadlessField& field) {
  QJsonObject out;
  for (const auto& maker : LauncherMakers()) {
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
  return out;
}
