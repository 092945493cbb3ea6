// Stored references of the shielded pilot's runs through Area-1 to Area-5,
// too long for the sanitizer build.
#include <iterator>

#include "AreaChecks.h"
#include "PilotReference.h"
#include "engine/GameCodes.h"

namespace autoplaytest {
namespace {

const ReplayReferenceCase kAreas[] = {
    {"pilot-area1", 1, 12345, DifficultyLevelCode::kNormal},
    {"pilot-area1", 1, 777, DifficultyLevelCode::kVeryEasy},
    {"pilot-area2", 2, 12345, DifficultyLevelCode::kNormal},
    {"pilot-area3", 3, 12345, DifficultyLevelCode::kNormal},
    {"pilot-area4", 4, 12345, DifficultyLevelCode::kNormal},
    {"pilot-area5", 5, 12345, DifficultyLevelCode::kNormal},
};
static_assert(std::size(kAreas) == 6);

using GamePilotReplayReference = GameScenariosWithParam<ReplayReferenceCase>;

TEST_P(GamePilotReplayReference, MatchesItsStoredFile) {
  CheckPilotReference(GetParam(), SKR_PILOT_REFERENCES_DIR);
}

INSTANTIATE_TEST_SUITE_P(Areas, GamePilotReplayReference, testing::ValuesIn(kAreas),
                         ReplayReferenceCaseName());

}  // namespace
}  // namespace autoplaytest
