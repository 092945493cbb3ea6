/*
 * Supplies the hooks of the tests' own enemy kinds, gunner, carrier, stages and scenario, built on
 * the engine's bases. Set-up hooks give each kind its sheet, explosion and size. Reset hooks load
 * the kind's constants again, so a reset puts back anything a test changed. Step hooks count calls
 * and drive firing and launching from counters. The stages' EventsSetup fill the object and event
 * tables that the engine steps, and TestScenario lists the short stage before the boss stage.
 */
#include "TestKinds.h"

#include <variant>

#include "engine/GameCodes.h"
#include "engine/GameExplosions.h"
#include "platform/Graphics.h"

namespace testkinds {

// Built once by the function-local static lambda, so every caller, including SolidSheetValue,
// shares one picture.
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

// Set during static initialisation, so kTestBlockRow can hold its address as a constant and still
// find the sheet when a TestBlock is set up.
PicturePtr SolidSheetValue = SolidSheet();

void TestEnemy::ObjSetup() {
  SetSourcePict(SolidSheet());
  SetExplosion(std::make_shared<GameExplosion16>());
  ItsWidth = 16;
  ItsHeight = 16;
}

// Every reset applies Spec again, so values changed through Place, SetSilent, SetBoundIn and the
// like last only until the next reset, and the step count starts from zero.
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
  // The picture cell goes back to 0, 0 on every step, before OnStep gets a chance to change it.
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

// wait_ starts at kInterval, so with 4 the first three gun steps count it down to 1 and the fourth
// fires, recording 4 in FiredOn. A refused shot leaves wait_ at 0, so the next gun step tries
// again.
void TestGunner::GunnerStep() {
  ++GunSteps;
  if (wait_ > 0) --wait_;
  if (wait_ > 0) return;
  if (FireDirection(16)) {
    FiredOn.push_back(GunSteps);
    wait_ = kInterval;
  }
}

void TestBlock::KindSetup() { ++KindSetups; }

// OptionAtReset keeps every option; only a whole-number option also moves the picture column, so 5
// gives column 5 and the text "L" leaves the row's column.
void TestBlock::KindReset() {
  ++KindResets;
  OptionAtReset = ItsOption;
  if (const int* column = std::get_if<int>(&ItsOption)) ItsPictIndexX = *column;
}

void TestCarrier::ObjSetup() {
  SetSourcePict(SolidSheet());
  SetExplosion(std::make_shared<GameExplosion32>());
  ItsWidth = 32;
  ItsHeight = 32;
  // Kept so EnemyStep and the tests can reach the launcher and its slave.
  Launcher = AddLauncher<TestSlave>();
}

// launchWait_ is never reset in a reset hook, so it counts the carrier's own steps and calls
// ReleaseSlave on every 40th.
void TestCarrier::EnemyStep() {
  TestEnemy::EnemyStep();
  if (++launchWait_ >= 40) {
    launchWait_ = 0;
    Launcher->ReleaseSlave(false);
  }
}

// Object 0 serves events 0 and 3, and object 2 serves events 2 and 5. Event 4 brings in the
// carrier, index 3, as the boss at step 30.
void TestStage::EventsSetup() {
  Objects({// index  enemy             behaviour           gunner            option            gift
           {0, New<TestEnemy>, New<TestBhvDown>},
           {1, New<TestEnemy>, New<TestBhvDown>, New<TestGunner>, 7},
           {2, New<TestEnemy>, New<TestBhvDown>, nullptr, Text("escort")},
           {3, New<TestCarrier>, New<TestBhvShadow>, nullptr, {}, Gift(kInstantRepair, 100)}});
  Events({// step  object  x    y
          {10, 0, 60, -10},
          {10, 1, 100, -10},
          {12, 2, 340, -10},
          {20, 0, 30, -10},
          {30, 3, 200, -20, kBoss},
          {2000, 2, 300, -10}});  // never due: the boss ends the stage first
}

void TestStageShort::EventsSetup() {
  Objects({{0, New<TestEnemy>, New<TestBhvDown>}});
  // Both events use object 0 at step 0, so the second launch waits until the first escort is no
  // longer in play.
  Events({{0, 0, 120, -10}, {0, 0, 280, -10}});
}

void TestStageOptions::EventsSetup() {
  // The index pair {1, 2} makes two blocks of the same kind, both carrying the text "L".
  Objects({{0, New<TestBlock>, New<TestBhvDown>, nullptr, 5},
           {{1, 2}, New<TestBlock>, New<TestBhvDown>, nullptr, Text("L")}});
  Events({{0, 0, 100, -10}, {5, 1, 200, -10}, {10, 2, 300, -10}});
}

void TestScenario::StagesSetup() {
  ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
  Stages({New<TestStageShort>, New<TestStage>});
}

}  // namespace testkinds
