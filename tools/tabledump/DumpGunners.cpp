// "gunners": every gunner variant's bonus, the gun steps on which it fires
// (first 400) and every bullet of its first 100 gun steps, in one canonical
// setting: the owner's centre at (200, 100) heading 16 (down), the visible
// fighter's centre at (200, 200), seed 12345. Only the gunner is stepped, and
// the bullet ring is emptied after every gun step so that none is refused.
#include <QJsonArray>

#include "Dump.h"
#include "engine/GameField.h"
#include "engine/GameGunner.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"
#include "kinds/Registry.h"
#include "platform/Random.h"

namespace {

constexpr double kOwnerX = 200.0, kOwnerY = 100.0;
constexpr int kOwnerHeading = 16;
constexpr double kFighterX = 200.0, kFighterY = 200.0;
constexpr std::uint64_t kSeed = 12345;
constexpr int kFireSteps = 400;
constexpr int kShotSteps = 100;

// A 16 x 16 owner that stands where it is put; it is never stepped.
class StandingOwner : public GameObjEnemy {
 public:
  void Stand(double cx, double cy, int heading) {
    CurrentPosX = cx - HalfWidth();
    CurrentPosY = cy - HalfHeight();
    CurrentSpeedD = heading;
  }

 protected:
  void ObjSetup() override {
    ItsWidth = 16;
    ItsHeight = 16;
  }
};

void PlaceFighter(GameField& field) {
  GameObjFighter* f = field.RefObjFighter();
  f->GameReset();
  f->GameActive();
  f->BaseCommand(2);  // held: placed at will, still visible
  f->LockPosition(kFighterX - f->RefWidth() / 2, kFighterY - f->RefHeight() / 2);
}

}  // namespace

QJsonObject DumpGunners(HeadlessField& field) {
  GameField& f = field.Field();
  QJsonObject out;
  for (const auto& maker : GunnerMakers()) {
    f.ClearEnemys();
    PlaceFighter(f);
    for (int i = 0; i <= GameField::kShellUpper; ++i) f.RefShell(i)->GameReset();
    auto owner = std::make_shared<StandingOwner>();
    owner->GameSetup(&f);
    owner->Stand(kOwnerX, kOwnerY, kOwnerHeading);
    const std::shared_ptr<GameGunner> gunner = maker.make();
    gunner->GameSetup(&f);
    owner->SetGunner(gunner);
    platform::SeedRandom(kSeed);
    gunner->GameReset();

    QJsonArray fires, shots;
    for (int step = 1; step <= kFireSteps; ++step) {
      int slot = f.RefShellIndex();
      gunner->GameStep();
      const int end = f.RefShellIndex();
      if (slot != end) fires.append(step);
      for (; slot != end; slot = (slot + 1) % (GameField::kShellUpper + 1)) {
        GameShell* s = f.RefShell(slot);
        if (step <= kShotSteps) shots.append(QJsonArray{step, s->Angle()});
        s->GameReset();
      }
    }
    out.insert(maker.name, QJsonObject{{"score", gunner->RefScore()}, {"fires", fires}, {"shots", shots}});
  }
  return out;
}
