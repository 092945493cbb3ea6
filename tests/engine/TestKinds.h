#pragma once
// Small enemy kinds, behaviours, a gunner, a launcher, stages and a scenario
// of the tests' own, built on the engine's bases the way the game's kinds and
// scripts are.
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameBhv.h"
#include "engine/GameGunner.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameScenario.h"
#include "engine/GameSlave.h"
#include "engine/GameStg.h"
#include "engine/Numeric.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

namespace testkinds {

// A sound player that records instead of playing.
class RecordingPlayer : public SoundPlayer {
 public:
  struct Pushed {
    SoundPtr sound;
    int priority;
  };
  void PushQueue(const SoundPtr& s, int priority) override { pushed.push_back({s, priority}); }
  void Play(const SoundPtr& s) override { played.push_back(s); }
  std::vector<Pushed> pushed;
  std::vector<SoundPtr> played;
};

// Puts recording players in place of App()'s two players for its lifetime.
class ScopedRecordingPlayers {
 public:
  ScopedRecordingPlayers()
      : main(std::make_shared<RecordingPlayer>()),
        debug(std::make_shared<RecordingPlayer>()),
        oldMain_(App()->ItsSoundPlayer),
        oldDebug_(App()->ItsDebugSoundPlayer) {
    App()->ItsSoundPlayer = main;
    App()->ItsDebugSoundPlayer = debug;
  }
  ~ScopedRecordingPlayers() {
    App()->ItsSoundPlayer = oldMain_;
    App()->ItsDebugSoundPlayer = oldDebug_;
  }
  ScopedRecordingPlayers(const ScopedRecordingPlayers&) = delete;
  ScopedRecordingPlayers& operator=(const ScopedRecordingPlayers&) = delete;

  std::shared_ptr<RecordingPlayer> main;
  std::shared_ptr<RecordingPlayer> debug;

 private:
  std::shared_ptr<SoundPlayer> oldMain_;
  std::shared_ptr<SoundPlayer> oldDebug_;
};

// A 16 x 16 solid black sheet (collides everywhere), made once.
PicturePtr SolidSheet();
// The same sheet as a module value, for kinds' rows (as &ObjBlockPicture).
extern PicturePtr SolidSheetValue;

// The constants a TestEnemy sets at every reset.
struct TestEnemySpec {
  int score = 10;
  int life = 1;
  int attack = 1;
  double speed = 2.0;
  int rotationMoment = 0;
  bool silent = false;
};

// A plain 16 x 16 enemy with a 16-pixel explosion. Counts its hooks.
class TestEnemy : public GameObjEnemy {
 public:
  TestEnemy() = default;
  explicit TestEnemy(const TestEnemySpec& spec) : Spec(spec) {}

  TestEnemySpec Spec;
  int EnemySteps = 0;
  int EnemyOuts = 0;
  std::function<void(TestEnemy&)> OnStep;  // extra logic for a test

  // Test-only: set the state a test needs directly.
  void Place(double x, double y) {
    CurrentPosX = x;
    CurrentPosY = y;
  }
  void SetStatus(int s) { ItsStatus = s; }
  void SetHeading(int d) { CurrentSpeedD = d; }
  void SetRotation(int m) { ItsRotationMoment = m; }
  void SetSilent(bool s) { ItsSilentMode = s; }
  void SetBoundIn(double r) { ItsBoundIn = r; }
  int Reduce(int n, int prev) { return ReduceDirection(n, prev); }

 protected:
  void ObjSetup() override;
  void EnemyReset() override;
  void EnemyStep() override;
  void EnemyOut() override { ++EnemyOuts; }
};

// A behaviour filled from one table row.
class TestBhv : public GameBhv {
 public:
  explicit TestBhv(const GameBhvRow& row) : Row(row) {}
  const GameBhvRow Row;

 protected:
  void SequenceSetup() override { LoadSequence(Row); }
  void BhvReset() override { LoadScore(Row); }
};

// Straight down 110 pixels from the placement point, then free flight.
inline constexpr GameBhvRow kBhvDown{.initialSpeedD = kSouth,
                                     .actions = {{{.type = kFixed, .x = 0, .y = 110, .endDistance = 10}}}};
// Down to a point 60 pixels below the placement point, then circles it for ever.
inline constexpr GameBhvRow kBhvHover{.initialSpeedD = kSouth,
                                      .actions = {{{.type = kFixed, .x = 0, .y = 60, .endDistance = 4},
                                                   {.type = kFixed, .x = 20, .y = 60, .endDistance = 4}}},
                                      .linkFrom = 1,
                                      .linkTo = 0,
                                      .score = 5};

// Keeps 120 pixels above the fighter's centre, for ever (a one-action loop).
inline constexpr GameBhvRow kBhvShadow{
    .initialSpeedD = kSouth,
    .actions = {{{.type = kApproach, .x = 0, .y = -120, .endDistance = 4}}},
    .linkFrom = 0,
    .linkTo = 0,
    .score = 5};

// The behaviour variants: a row and one line each.
class TestBhvDown : public GameBhvOf<kBhvDown> {};
class TestBhvHover : public GameBhvOf<kBhvHover> {};
class TestBhvShadow : public GameBhvOf<kBhvShadow> {};

// Fires one bullet straight down on every Interval-th gun step; a refused
// bullet is tried again on the next gun step. Bonus 3.
class TestGunner : public GameGunner {
 public:
  static constexpr int kInterval = 4;
  int GunSteps = 0;
  std::vector<int> FiredOn;  // the gun steps on which a bullet left

 protected:
  void GunnerReset() override;
  void GunnerStep() override;

 private:
  int wait_ = 0;
};

// A launcher of one TestEnemy going straight down from its owner's centre.
class TestSlave : public GameSlaveOf<TestEnemy, TestBhvDown> {};

// A single-shot gunner as a row: aimed, counter from 2 up to 5, bonus 4, and
// holding its shot until the fighter is within 120 pixels.
inline constexpr GameGunnerRow kTestGunnerAimedHold{
    .fire = GameFireMode::kAim, .threshold = 5, .start = 2, .score = 4, .hold120 = true};
class TestGunnerAimedHold : public GameGunnerSingleShotOf<kTestGunnerAimedHold> {};

// A row-made kind: a 16 x 16 block whose reset reads its option (a whole
// number: the first cell's column; a text: remembered). Counts its hooks.
inline constexpr GameEnemyRow kTestBlockRow{.sheet = &SolidSheetValue,
                                            .width = 16,
                                            .height = 16,
                                            .explosion = GameExplosionKind::k32,
                                            .score = 20,
                                            .boundOut = 9.0,
                                            .boundIn = 7.0,
                                            .attack = 4,
                                            .defense = 1,
                                            .life = 6,
                                            .speed = 1.25,
                                            .rotationMoment = 2,
                                            .pictIndexX = 1,
                                            .pictIndexY = 0};
class TestBlock : public GameEnemyOf<kTestBlockRow> {
 public:
  int KindSetups = 0;
  int KindResets = 0;
  GameOption OptionAtReset;  // the option as the last reset saw it

  // Test-only: change what a reset must put back.
  void Damage(int life, int attack) {
    ItsLife = life;
    ItsAttack = attack;
    CurrentSpeedR = 0.0;
    ItsPictIndexX = 0;
  }

 protected:
  void KindSetup() override;
  void KindReset() override;
};

// A launcher with an option: one TestBlock going down, option 3.
class TestSlaveBlock3 : public GameSlaveOf<TestBlock, TestBhvDown, void, 0, 0, IntOption<3>> {};

// A 32 x 32 carrier that hovers, launches its slave every 40 of its own steps
// and, once destroyed, nothing more. Tests put it in as the stage boss.
class TestCarrier : public TestEnemy {
 public:
  TestCarrier() : TestEnemy(TestEnemySpec{.score = 50, .life = 3, .attack = 5, .speed = 1.5}) {}
  std::shared_ptr<TestSlave> Launcher;

 protected:
  void ObjSetup() override;
  void EnemyStep() override;

 private:
  int launchWait_ = 0;
};

// Three escorts (one armed, one launched twice) away from the fighter's
// column, then the carrier shadowing the fighter as the boss, with a gift.
class TestStage : public GameStg {
 protected:
  void EventsSetup() override;
};

// A stage of one unarmed escort launched twice.
class TestStageShort : public GameStg {
 protected:
  void EventsSetup() override;
};

// One TestBlock per option kind: 0 with option 5, 1 and 2 (a run) with the
// text "L", placed by events 0 to 2 at steps 0, 5, 10.
class TestStageOptions : public GameStg {
 protected:
  void EventsSetup() override;
};

// Two stages: the short one, then the boss stage; offered and recorded.
class TestScenario : public GameScenario {
 protected:
  void StagesSetup() override;
};

}  // namespace testkinds
