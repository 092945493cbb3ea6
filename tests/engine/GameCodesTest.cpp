// The values of the game's named codes. The rest of the tests compare by name;
// this table keeps the numbers themselves, which matter beyond the code: the
// preference string stores the level as a digit, the replay and pilot
// references hash the phase, the sub-phase and every object's status, the
// level, the end status and the gift kind pick picture rows, a stage row's
// gift kind is stored in the table dump, the window maps keys to the
// commands, a heading is a step of the 32-step compass, and the shadow
// filer's and the preference save's statuses keep the numbers they were given.
#include <gtest/gtest.h>

#include "engine/GameBhv.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameObj.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/GameShell.h"
#include "engine/Numeric.h"
#include "engine/SoundPriority.h"
#include "support/ApplPreferences.h"
#include "support/PeriodicTimer.h"
#include "support/ShadowFiler.h"

namespace {

// Each row keeps the code's text for the failure message, the value the code has when built, and
// the number it must keep.
struct CodeCase {
  const char* name;
  int value;
  int expected;
};

// #code turns the argument into its own text. A failing row therefore names the code as written,
// for example "GamePhaseCode::kPlaying".
#define SKR_CODE(code, expected) \
  CodeCase { #code, code, expected }

// The numbers are fixed here on purpose. Changing any of them makes this test fail even when every
// test that compares by name still passes.
TEST(GameCodes, KeepTheValuesTheRecordsReferencesAndPicturesRelyOn) {
  // Each name has its own row, so names that share a number are checked one by one. For example,
  // kRandom and kNoShield are both -1, kSouth and kStraightBehind are both 16, and
  // kTowardFirstTarget and kBehaviourEnded are both -1. The compass has 32 steps, so each of the
  // eight named headings is 4 steps from the next, and kSouth at 16 is half a turn. The area key
  // is 9 and not the next number in sequence, because it picks picture row 9. GiftCode of each
  // GiftType must give the same number as the matching GiftTypeCode.
  const CodeCase cases[] = {
      SKR_CODE(GamePhaseCode::kLoading, -1),
      SKR_CODE(GamePhaseCode::kStartUp, 0),
      SKR_CODE(GamePhaseCode::kTitle, 1),
      SKR_CODE(GamePhaseCode::kGameStart, 2),
      SKR_CODE(GamePhaseCode::kPlaying, 3),
      SKR_CODE(GamePhaseCode::kEndWait, 4),
      SKR_CODE(GamePhaseCode::kTearDown, 5),

      SKR_CODE(TitleSubPhaseCode::kLogo, 0),
      SKR_CODE(TitleSubPhaseCode::kOpening, 1),
      SKR_CODE(TitleSubPhaseCode::kSelector, 2),

      SKR_CODE(PlaySubPhaseCode::kRunning, 0),
      SKR_CODE(PlaySubPhaseCode::kEnding, 1),
      SKR_CODE(PlaySubPhaseCode::kScoreWeighed, 2),

      SKR_CODE(EndStatusCode::kNotEnded, 0),
      SKR_CODE(EndStatusCode::kGameEnd, 1),
      SKR_CODE(EndStatusCode::kGameOver, 2),
      SKR_CODE(EndStatusCode::kGameClear, 3),

      SKR_CODE(DifficultyLevelCode::kVeryEasy, 0),
      SKR_CODE(DifficultyLevelCode::kEasy, 1),
      SKR_CODE(DifficultyLevelCode::kNormal, 2),

      SKR_CODE(GameCommandCode::kUp, 10),
      SKR_CODE(GameCommandCode::kRight, 11),
      SKR_CODE(GameCommandCode::kDown, 12),
      SKR_CODE(GameCommandCode::kLeft, 13),
      SKR_CODE(GameCommandCode::kTestArea, 20),
      SKR_CODE(GameCommandCode::kConfirm, 30),

      SKR_CODE(GiftTypeCode::kRandom, -1),
      SKR_CODE(GiftTypeCode::kRedShield, 0),
      SKR_CODE(GiftTypeCode::kYellowShield, 1),
      SKR_CODE(GiftTypeCode::kBlueShield, 2),
      SKR_CODE(GiftTypeCode::kInstantRepair, 3),
      SKR_CODE(GiftTypeCode::kRepairGift, 4),
      SKR_CODE(GiftTypeCode::kAreaKey, 9),
      SKR_CODE(GiftTypeCode::kRandomKinds, 5),
      SKR_CODE(GiftTypeCode::kNoShield, -1),
      SKR_CODE(GiftCode(GiftType::kRandom), -1),
      SKR_CODE(GiftCode(GiftType::kRedShield), 0),
      SKR_CODE(GiftCode(GiftType::kYellowShield), 1),
      SKR_CODE(GiftCode(GiftType::kBlueShield), 2),
      SKR_CODE(GiftCode(GiftType::kInstantRepair), 3),
      SKR_CODE(GiftCode(GiftType::kRepairGift), 4),
      SKR_CODE(GiftCode(GiftType::kAreaKey), 9),

      SKR_CODE(ScenarioConditionCode::kNeverOffered, 0),
      SKR_CODE(ScenarioConditionCode::kOffered, 1),
      SKR_CODE(ScenarioConditionCode::kOfferedAndRecorded, 2),

      SKR_CODE(sound_priority::kSignal, 8),
      SKR_CODE(sound_priority::kSupply, 6),
      SKR_CODE(sound_priority::kEvent, 5),
      SKR_CODE(sound_priority::kHit, 3),

      SKR_CODE(kCompassSteps, 32),
      SKR_CODE(kNorth, 0),
      SKR_CODE(kNorthEast, 4),
      SKR_CODE(kEast, 8),
      SKR_CODE(kSouthEast, 12),
      SKR_CODE(kSouth, 16),
      SKR_CODE(kSouthWest, 20),
      SKR_CODE(kWest, 24),
      SKR_CODE(kNorthWest, 28),
      SKR_CODE(kStraightBehind, 16),
      SKR_CODE(kTowardFirstTarget, -1),
      SKR_CODE(kBehaviourEnded, -1),

      SKR_CODE(kObjReady, 0),
      SKR_CODE(kObjActive, 1),
      SKR_CODE(kObjDead, -1),
      SKR_CODE(GameObjEnemy::kSteered, 1),
      SKR_CODE(GameObjEnemy::kFreeFlight, 2),
      SKR_CODE(GameShell::kFree, -1),
      SKR_CODE(GameShell::kFlying, 0),
      SKR_CODE(GameExplosion::kIdle, -2),
      SKR_CODE(GameExplosion::kTriggered, -1),

      SKR_CODE(FighterStatusCode::kDocked, 2),
      SKR_CODE(FighterStatusCode::kFree, 3),

      SKR_CODE(BaseCommandCode::kHold, 2),
      SKR_CODE(BaseCommandCode::kRelease, 3),
      SKR_CODE(BaseCommandCode::kTractor, 4),

      SKR_CODE(GameObjBase::kStart, 1),
      SKR_CODE(GameObjBase::kRepairing, 2),
      SKR_CODE(GameObjBase::kLaunching, 3),
      SKR_CODE(GameObjBase::kFighterFree, 4),
      SKR_CODE(GameObjBase::kPullingIn, 5),
      SKR_CODE(GameObjBase::kTractor, 6),
      SKR_CODE(GameObjBase::kLeavingEnd, 10),
      SKR_CODE(GameObjBase::kEndingEnd, 11),
      SKR_CODE(GameObjBase::kLeavingOver, 12),
      SKR_CODE(GameObjBase::kEndingOver, 13),
      SKR_CODE(GameObjBase::kLeavingClear, 14),
      SKR_CODE(GameObjBase::kEndingClear, 15),

      SKR_CODE(GameScenario::kNotStarted, 0),
      SKR_CODE(GameScenario::kRunning, 1),
      SKR_CODE(GameScenario::kEnded, 2),
      SKR_CODE(GameScenario::kStageStart, 0),
      SKR_CODE(GameScenario::kStageRunning, 1),
      SKR_CODE(GameScenario::kStageEventsDone, 2),
      SKR_CODE(GameScenario::kStageEndWait, 3),

      SKR_CODE(GameSelector::kStatusNone, 0),
      SKR_CODE(GameSelector::kStatusRunning, 1),
      SKR_CODE(GameSelector::kStatusKeyTaken, 2),

      SKR_CODE(PeriodicTimer::kStopped, 0),
      SKR_CODE(PeriodicTimer::kTimerRunning, 1),
      SKR_CODE(PeriodicTimer::kThreadRunning, 2),
      SKR_CODE(PeriodicTimer::kSwitching, 9),

      SKR_CODE(ShadowFiler::kShadowReady, 1),
      SKR_CODE(ShadowFiler::kTargetIsFolder, 0),
      SKR_CODE(ShadowFiler::kShadowWithoutRecords, -1),
      SKR_CODE(ShadowFiler::kNoShadowFolder, -2),
      SKR_CODE(ShadowFiler::kNoShadowName, -3),
      SKR_CODE(ShadowFiler::kCommitted, 2),
      SKR_CODE(ShadowFiler::kDiscarded, 3),
      SKR_CODE(ShadowFiler::kCommitFailed, -4),

      SKR_CODE(ApplPreferences::kWritten, 2),
      SKR_CODE(ApplPreferences::kNothingToWrite, 0),
      SKR_CODE(ApplPreferences::kNotSaved, -4),
      SKR_CODE(ApplPreferences::kFileUnreadable, -5),
  };
  // EXPECT_EQ rather than ASSERT_EQ, so every wrong value is reported in one run, each labelled
  // with its name.
  for (const CodeCase& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

#undef SKR_CODE

}  // namespace
