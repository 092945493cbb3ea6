// Whole-area runs of the shielded pilot through the rest of the game: Area-2
// at every difficulty, Area-3 to Area-5, and one sitting from a first run's
// selector to all five areas cleared. Too long for the sanitizer build.
#include <string>

#include "AreaChecks.h"
#include "engine/GameCodes.h"
#include "engine/GameSelector.h"

namespace autoplaytest {
namespace {

using AutoplayAreas = GameScenariosWithParam<AreaLevel>;

TEST_P(AutoplayAreas, TheShieldedPilotClearsTheAreaStageByStage) {
  const AreaLevel c = GetParam();
  AreaRun run(13, true);
  run.OpenAreas(c.area);
  const AreaResult r = run.Play(c.area, c.level);
  ExpectClearedStageByStage(r);
  // Area-1 to Area-4 each carry their area key.
  if (c.area <= 4) {
    EXPECT_TRUE(r.keyTaken) << AreaJson(r);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AutoplayAreas,
    testing::Values(AreaLevel{2, DifficultyLevelCode::kVeryEasy}, AreaLevel{2, DifficultyLevelCode::kEasy},
                    AreaLevel{2, DifficultyLevelCode::kNormal}, AreaLevel{3, DifficultyLevelCode::kNormal},
                    AreaLevel{4, DifficultyLevelCode::kNormal}, AreaLevel{5, DifficultyLevelCode::kNormal}),
    AreaLevelName);

TEST_F(GameScenarios, OneSittingFromAFirstRunOpensAndClearsAllFiveAreas) {
  AreaRun run(17, true);
  GameSelector* selector = run.Selector();
  // A first run's selector: Area-1 open, no record, no clear mark.
  ASSERT_EQ(selector->RefValidScenario(), 5);
  ASSERT_EQ(selector->GetRecord(-1), 1);
  EXPECT_FALSE(run.Play(2, DifficultyLevelCode::kNormal).started) << "Area-2 is not offered yet";

  int records[6] = {};
  for (int area = 1; area <= 5; ++area) {
    SCOPED_TRACE("Area-" + std::to_string(area));
    const AreaResult r = run.Play(area, DifficultyLevelCode::kNormal);
    ExpectClearedStageByStage(r);
    records[area] = r.score;
    EXPECT_EQ(r.record, r.score);
    EXPECT_TRUE(r.newRecord);
    // A clear opens the next area and moves the cursor to it; Area-5 is the last.
    EXPECT_EQ(r.areaLimit, std::min(area + 1, 5));
    EXPECT_EQ(selector->RefCurrentScenario(), std::min(area + 1, 5));
  }

  // Area-1 again at the easiest level: cleared with a score of 0, which
  // lowers neither its record nor its clear mark.
  const AreaResult again = run.Play(1, DifficultyLevelCode::kVeryEasy);
  ASSERT_TRUE(again.cleared) << AreaJson(again);
  EXPECT_EQ(again.score, 0);
  EXPECT_FALSE(again.newRecord);
  for (int area = 1; area <= 5; ++area) {
    EXPECT_EQ(selector->GetRecord(area), records[area]) << "Area-" << area;
    EXPECT_EQ(selector->GetRecord(GameSelector::kAreaUpper + 1 + area), 9) << "Area-" << area;
  }
  EXPECT_EQ(selector->GetRecord(-1), 5);
}

}  // namespace
}  // namespace autoplaytest
