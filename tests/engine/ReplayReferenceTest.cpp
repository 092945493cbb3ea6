// Stored replay references of the tests' own areas: a whole game for each
// (area, seed, difficulty) input compared with its file in replays/.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "ReplayReference.h"
#include "TestKinds.h"
#include "engine/GameCodes.h"
#include "engine/GameScenario.h"
#include "engine/ScenarioRegistry.h"

namespace {

// The areas the tests' factory knows: 0 the tests' own scenario.
constexpr int kTestArea = 0;

// One line per input.
const ReplayReferenceCase kCases[] = {
    {"test-stage", kTestArea, 12345, DifficultyLevelCode::kNormal},
    {"test-stage", kTestArea, 777, DifficultyLevelCode::kEasy},
    {"test-stage", kTestArea, 4242, DifficultyLevelCode::kVeryEasy},
};
static_assert(std::size(kCases) == 3);

class ReplayReference : public ::testing::TestWithParam<ReplayReferenceCase> {
 protected:
  void SetUp() override {
    RegisterScenarioFactory([](int index, GameField* field) -> std::shared_ptr<GameScenario> {
      if (index == kTestArea) return MakeGameScenario<testkinds::TestScenario>(field);
      return std::make_shared<GameScenario>();
    });
  }
  void TearDown() override { RegisterScenarioFactory({}); }
};

TEST_P(ReplayReference, MatchesItsStoredFile) { CheckReplayReference(GetParam(), SKR_REPLAY_REFERENCES_DIR); }

INSTANTIATE_TEST_SUITE_P(TestAreas, ReplayReference, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReplayReferenceCase>& info) {
                           return ReplayReferenceTestName(info.param);
                         });

}  // namespace
