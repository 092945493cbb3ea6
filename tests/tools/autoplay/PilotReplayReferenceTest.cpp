// Stored references of the shielded pilot's runs that are short enough for
// the sanitizer build: the tests' own scenario and the game's test area.
#include <iterator>

#include "AreaChecks.h"
#include "PilotReference.h"
#include "engine/GameCodes.h"

namespace autoplaytest {
namespace {

const ReplayReferenceCase kTestsOwn[] = {
    {"pilot-test-stage", 0, 12345, DifficultyLevelCode::kNormal},
};
static_assert(std::size(kTestsOwn) == 1);

using PilotReplayReference = TestScenarioWithParam<ReplayReferenceCase>;

TEST_P(PilotReplayReference, MatchesItsStoredFile) {
  CheckPilotReference(GetParam(), SKR_PILOT_REFERENCES_DIR);
}

INSTANTIATE_TEST_SUITE_P(TestsOwnScenario, PilotReplayReference, testing::ValuesIn(kTestsOwn),
                         ReplayReferenceCaseName());

const ReplayReferenceCase kTestArea[] = {
    {"pilot-area0", 0, 12345, DifficultyLevelCode::kNormal},
};
static_assert(std::size(kTestArea) == 1);

using GamePilotReplayReference = GameScenariosWithParam<ReplayReferenceCase>;

TEST_P(GamePilotReplayReference, MatchesItsStoredFile) {
  CheckPilotReference(GetParam(), SKR_PILOT_REFERENCES_DIR);
}

INSTANTIATE_TEST_SUITE_P(TestArea, GamePilotReplayReference, testing::ValuesIn(kTestArea),
                         ReplayReferenceCaseName());

}  // namespace
}  // namespace autoplaytest
