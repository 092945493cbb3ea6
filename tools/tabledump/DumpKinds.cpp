// "kinds": every enemy kind's constants as they stand after its set-up and
// one reset, its cell size, explosion and launchers in slot order.
#include <QJsonArray>
#include <memory>

#include "Dump.h"
#include "DumpNames.h"
#include "engine/GameExplosion.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "engine/Replay.h"
#include "kinds/Registry.h"

// Each kind is made fresh on a field whose enemy table has just been emptied. It is read only
// after its set-up and one reset, so the values are those it starts play with rather than those it
// was constructed with.
QJsonObject DumpKinds(HeadlessField& field) {
  QJsonObject out;
  for (const auto& maker : KindMakers()) {
    field.Field().ClearEnemys();
    const std::shared_ptr<GameObjEnemy> kind = maker.make();
    kind->GameSetup(&field.Field());
    kind->GameReset();
    QJsonArray launchers;
    // Launchers are written by class name in the order the kind holds them; a null launcher writes
    // null.
    for (const auto& slave : kind->Launchers()) launchers.append(NameOf(slave.get()));
    out.insert(maker.name, QJsonObject{{"score", kind->Score()},
                                       {"boundOut", kind->RefBoundOut()},
                                       {"boundIn", kind->RefBoundIn()},
                                       {"attack", kind->RefAttack()},
                                       {"defense", kind->Defense()},
                                       {"life", kind->Life()},
                                       {"speed", kind->SpeedR()},
                                       {"rotationMoment", kind->RotationMoment()},
                                       {"cell", QJsonArray{kind->RefWidth(), kind->RefHeight()}},
                                       {"explosion", NameOf(kind->Explosion().get())},
                                       {"launchers", launchers}});
  }
  // Empties the table again so the last kind built does not stay on the field for the next
  // section.
  field.Field().ClearEnemys();
  return out;
}
