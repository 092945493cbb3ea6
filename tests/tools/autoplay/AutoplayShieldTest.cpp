// The harness-only shield: in the field's own collision pass a bullet that
// reaches the fighter is spent and an enemy touching it takes its attack, but
// the fighter keeps its life and the damage is counted instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autoplay/ShieldedField.h"
#include "engine/FieldTestKit.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"

namespace {

struct ShieldCase {
  const char* name;
  bool shielded;
  int fighterLife;  // after a bullet (attack 10) and a contact with an attack-30 enemy
  long long absorbed;
};

class AutoplayShield : public testing::TestWithParam<ShieldCase> {
 protected:
  // A game without stages: the base launches the fighter, whose docking
  // protection (attack 0, bullets pass) lasts 100 steps of free flight.
  void StartFreeFighter(HeadlessField& run) {
    run.Start();
    ASSERT_TRUE(run.StartGame());
    GameObjFighter* fighter = run.Field().RefObjFighter();
    ASSERT_TRUE(run.StepUntil([&] { return fighter->IsFighterActive() && fighter->ShieldBase() == 0; }, 400));
    ASSERT_EQ(fighter->Life(), 100);
    ASSERT_EQ(fighter->RefAttack(), 100);
  }

  fieldtest::ScopedScenario scenario_{fieldtest::NoStage()};
  fieldtest::ScopedRecordingPlayer sounds_;
};

TEST_P(AutoplayShield, SparesTheFighterAndCountsWhatItWouldHaveTaken) {
  const ShieldCase& c = GetParam();
  HeadlessField run(3, c.shielded ? std::make_unique<ShieldedField>() : nullptr);
  StartFreeFighter(run);
  GameField& field = run.Field();
  GameObjFighter* fighter = field.RefObjFighter();

  // A bullet released on the fighter's centre, flying up: it hits in the next step.
  ASSERT_TRUE(field.ShellRelease(fighter->RefCenterX(), fighter->RefCenterY(), 0.0, 0.0));
  run.Step();
  EXPECT_EQ(field.GetActiveShellCount(), 0) << "the bullet is spent either way";

  // An enemy of life 250 and attack 30 on the fighter: it takes the fighter's 100.
  fieldtest::TestTarget enemy({.size = 16, .life = 250, .attack = 30, .score = 100});
  enemy.GameSetup(&field);
  enemy.Place(fighter->RefCenterX() - 8, fighter->RefCenterY() - 8);
  enemy.GameActive();
  ASSERT_GE(field.AddEnemy(&enemy), 0);
  const int score = run.Score().Score;
  run.Step();
  field.ClearEnemys();

  EXPECT_EQ(enemy.Life(), 150);
  EXPECT_EQ(run.Score().Score, score) << "the shield adds no points";
  EXPECT_EQ(fighter->Life(), c.fighterLife);
  if (c.shielded) {
    EXPECT_EQ(static_cast<ShieldedField&>(field).Absorbed(), c.absorbed);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, AutoplayShield,
                         testing::Values(ShieldCase{"PlainField", false, 60, 0},
                                         ShieldCase{"ShieldedField", true, 100, 40}),
                         [](const testing::TestParamInfo<ShieldCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
