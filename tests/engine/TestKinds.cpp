#include "TestKinds.h"

#include "engine/GameExplosions.h"
#include "platform/Graphics.h"

namespace testkinds {

PicturePtr SolidSheet() {
  static const PicturePtr sheet = [] {
    PicturePtr p = Picture::Create(32, 32, 32);
    Graphics& g = p->GraphicsContext();
    g.ForeColor = 0x000000;
    g.FillRect(0, 0, 32, 32);
    p->SetTransparent(1);
    return p;
  }();
  return sheet;
}

void TestEnemy::ObjSetup() {
  SetSourcePict(SolidSheet());
  SetExplosion(std::make_shared<GameExplosion16>());
  ItsWidth = 16;
  ItsHeight = 16;
}

void TestEnemy::EnemyReset() {
  ApplyRow({.score = Spec.score,
            .boundOut = 8.0,
            .boundIn = 6.0,
            .attack = Spec.attack,
            .life = Spec.life,
            .speed = Spec.speed,
            .rotationMoment = Spec.rotationMoment});
  ItsSilentMode = Spec.silent;
  EnemySteps = 0;
}

void TestEnemy::EnemyStep() {
  ++EnemySteps;
  ItsPictIndexX = 0;
  ItsPictIndexY = 0;
  if (OnStep) OnStep(*this);
}

void TestGunner::GunnerReset() {
  ItsScore = 3;
  GunSteps = 0;
  wait_ = kInterval;
  FiredOn.clear();
}

void TestGunner::GunnerStep() {
  ++GunSteps;
  if (wait_ > 0) --wait_;
  if (wait_ > 0) return;
  if (FireDirection(16)) {
    FiredOn.push_back(GunSteps);
    wait_ = kInterval;
  }
}

void TestCarrier::ObjSetup() {
  SetSourcePict(SolidSheet());
  SetExplosion(std::make_shared<GameExplosion32>());
  ItsWidth = 32;
  ItsHeight = 32;
  Launcher = std::make_shared<TestSlave>();
  Launcher->GameSetup(ItsGameField);
  Launcher->SetOwner(this);
}

void TestCarrier::EnemyStep() {
  TestEnemy::EnemyStep();
  if (++launchWait_ >= 40) {
    launchWait_ = 0;
    Launcher->ReleaseSlave(false);
  }
}

void TestStage::EventsSetup() {
  RedimObjArrey(3);
  SetObjArrey(0, New<TestEnemy>(), New<TestBhvDown>(), nullptr);
  SetObjArrey(1, New<TestEnemy>(), New<TestBhvDown>(), New<TestGunner>(), GameOption{7});
  SetObjArrey(2, New<TestEnemy>(), New<TestBhvDown>(), nullptr, GameOption{std::string("escort")});
  SetObjArrey(3, New<TestCarrier>(), New<TestBhvShadow>(), nullptr);
  SetObjGift(3, 3, 100);
  RedimEventArrey(5);
  SetEventArrey(0, 10, 0, 60, -10, false);
  SetEventArrey(1, 10, 1, 100, -10, false);
  SetEventArrey(2, 12, 2, 340, -10, false);
  SetEventArrey(3, 20, 0, 30, -10, false);
  SetEventArrey(4, 30, 3, 200, -20, true);
  SetEventArrey(5, 2000, 2, 300, -10, false);  // never due: the boss ends the stage first
}

void TestStageShort::EventsSetup() {
  RedimObjArrey(0);
  SetObjArrey(0, New<TestEnemy>(), New<TestBhvDown>(), nullptr);
  RedimEventArrey(1);
  SetEventArrey(0, 0, 0, 120, -10, false);
  SetEventArrey(1, 0, 0, 280, -10, false);
}

void TestScenario::StagesSetup() {
  ScenarioCondition = 2;
  RedimStageArrey(1);
  SetStageArrey(0, New<TestStageShort>());
  SetStageArrey(1, New<TestStage>());
}

}  // namespace testkinds
