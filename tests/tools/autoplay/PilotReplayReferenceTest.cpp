// Stored references of the shielded pilot's runs that are short enough for
// the sanitizer build: the tests' own scenario and the game's test area.
#include <iterator>
#include <memory>

#include "AreaChecks.h"
#include "PilotReference.h"
#include "engine/GameScenario.h"
#include "engine/TestKinds.h"

namespace autoplaytest {
namespace {

const ReplayReferenceCase kTestsOwn[] = {
    {"pilot-test-stage", 0, 12345, 2},
};
static_assert(std::size(kTestsOwn) == 1);

class PilotReplayReference : public testing::TestWithParam<ReplayReferenceCase> {
 protected:
  void SetUp() override {
    RegisterScenarioFactory([](int index, GameField* field) -> std::shared_ptr<GameScenario> {
      if (index != 0) return nullptr;
      return MakeGameScenario<testkinds::TestScenario>(field);
    });
  }
  void TearDown() override { RegisterScenarioFactory({}); }
};

TEST_P(PilotReplayReference, MatchesItsStoredFile) {
  CheckPilotReference(GetParam(), SKR_PILOT_REFERENCES_DIR);
}

INSTANTIATE_TEST_SUITE_P(TestsOwnScenario, PilotReplayReference, testing::ValuesIn(kTestsOwn),
                         [](const testing::TestParamInfo<ReplayReferenceCase>& info) {
                           return ReplayReferenceTestName(info.param);
                         });

const ReplayReferenceCase kTestArea[] = {
    {"pilot-area0", 0, 12345, 2},
};
static_assert(std::size(kTestArea) == 1);

using GamePilotReplayReference = GameScenariosWithParam<ReplayReferenceCase>;

TEST_P(GamePilotReplayReference, MatchesItsStoredFile) {
  CheckPilotReference(GetParam(), SKR_PILOT_REFERENCES_DIR);
}

INSTANTIATE_TEST_SUITE_P(TestArea, GamePilotReplayReference, testing::ValuesIn(kTestArea),
                         [](const testing::TestParamInfo<ReplayReferenceCase>& info) {
                           return ReplayReferenceTestName(info.param);
                         });

}  // namespace
}  // namespace autoplaytest
