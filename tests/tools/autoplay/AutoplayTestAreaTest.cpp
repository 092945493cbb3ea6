// The pilot on the tests' own scenario: a short stage, then a stage whose
// boss shadows the fighter and ends only when the pilot destroys it.
#include <gtest/gtest.h>

#include <string>

#include "AreaChecks.h"
#include "autoplay/AreaRun.h"
#include "engine/GameCodes.h"

namespace {

using AutoplayTestArea = autoplaytest::TestScenarioWithParam<int>;

TEST_P(AutoplayTestArea, TheShieldedPilotClearsItAndTheBossEndsItsStage) {
  const int level = GetParam();
  AreaRun run(7, true);
  const AreaResult r = run.Play(0, level, 20'000);
  ASSERT_TRUE(r.started);
  EXPECT_TRUE(r.cleared) << AreaJson(r);
  ASSERT_EQ(r.stages.size(), 2u);
  EXPECT_EQ(r.stages[0].name, "testkinds::TestStageShort");
  EXPECT_EQ(r.stages[0].ended, "cleared");
  EXPECT_EQ(r.stages[1].ended, "boss") << StageJson(r.stages[1]);
  EXPECT_TRUE(r.stages[1].bossDestroyed);
  // The stage bonus is the stage's index; the last stage's jingle is the final one.
  EXPECT_EQ(r.stages[0].bonus, 0);
  EXPECT_EQ(r.stages[0].jingle, "");
  EXPECT_EQ(r.stages[1].bonus, 1);
  EXPECT_EQ(r.stages[1].jingle, "final");
  for (const StageResult& s : r.stages) EXPECT_EQ(s.damage, 0) << StageJson(s);
  // Condition 2: the clear mark of the level is kept.
  EXPECT_EQ(r.clearMark, std::min(level + 7, 9));
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayTestArea,
                         testing::Values(DifficultyLevelCode::kVeryEasy, DifficultyLevelCode::kEasy,
                                         DifficultyLevelCode::kNormal),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
