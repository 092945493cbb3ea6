// Whole-area runs of the shielded pilot on the game's own stages, short enough
// for the sanitizer build: the test area ("!") and Area-1 at every difficulty.
#include <string>

#include "AreaChecks.h"
#include "engine/GameCodes.h"
#include "engine/GameSelector.h"

namespace autoplaytest {
namespace {

using AutoplayGameAreas = GameScenariosWithParam<AreaLevel>;

// Seed 11 with the shield on; the shared check covers stage names, bonuses, jingles, boss endings
// and zero damage.
TEST_P(AutoplayGameAreas, TheShieldedPilotClearsTheAreaStageByStage) {
  const AreaLevel c = GetParam();
  AreaRun run(11, true);
  ExpectClearedStageByStage(run.Play(c.area, c.level));
}

// The test area and Area-1, each at three difficulty levels.
INSTANTIATE_TEST_SUITE_P(
    Areas, AutoplayGameAreas,
    testing::Values(AreaLevel{0, DifficultyLevelCode::kVeryEasy}, AreaLevel{0, DifficultyLevelCode::kEasy},
                    AreaLevel{0, DifficultyLevelCode::kNormal}, AreaLevel{1, DifficultyLevelCode::kVeryEasy},
                    AreaLevel{1, DifficultyLevelCode::kEasy}, AreaLevel{1, DifficultyLevelCode::kNormal}),
    AreaLevelName);

// Clearing area 0 leaves the limit at 1 and the cursor on area 0.
TEST_F(GameScenarios, ClearingTheTestAreaOpensNoArea) {
  AreaRun run(5, true);
  const AreaResult r = run.Play(0, DifficultyLevelCode::kNormal);
  ASSERT_TRUE(r.cleared) << AreaJson(r);
  EXPECT_EQ(r.areaLimit, 1);
  EXPECT_EQ(run.Selector()->RefCurrentScenario(), 0);
}

TEST_F(GameScenarios, TheSameSeedPlaysTheSameGame) {
  // Joins every stage's JSON and the area's JSON into one string, so equality means the whole run
  // matched.
  auto lines = [](std::uint64_t seed) {
    AreaRun run(seed, true);
    const AreaResult r = run.Play(0, DifficultyLevelCode::kNormal);
    std::string all;
    for (const StageResult& s : r.stages) all += StageJson(s) + "\n";
    return all + AreaJson(r);
  };
  const std::string first = lines(21);
  EXPECT_EQ(first, lines(21));
  EXPECT_NE(first, lines(22)) << "another seed plays another game";
}

}  // namespace
}  // namespace autoplaytest
