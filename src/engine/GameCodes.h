#pragma once
// The codes the window, the field, the supply base and the area selector pass
// between them.

// GameField::GameCommand codes besides the digits 0 to 9.
namespace GameCommandCode {
inline constexpr int kUp = 10;
inline constexpr int kRight = 11;
inline constexpr int kDown = 12;
inline constexpr int kLeft = 13;
inline constexpr int kTestArea = 20;
inline constexpr int kConfirm = 30;
}  // namespace GameCommandCode

// The field's EndStatus, as GameField::GameEnd takes it and the area
// selector's GameEnd reads it.
namespace EndStatusCode {
inline constexpr int kNotEnded = 0;   // while a game has not ended
inline constexpr int kGameEnd = 1;    // carried off with no repairs left
inline constexpr int kGameOver = 2;   // the fighter was destroyed
inline constexpr int kGameClear = 3;  // the area was cleared
}  // namespace EndStatusCode

// The field's GamePhase, and the sub-phases of its title phase.
namespace GamePhaseCode {
inline constexpr int kLoading = -1;   // before Initialize: a step does nothing
inline constexpr int kStartUp = 0;    // the start-up wait
inline constexpr int kTitle = 1;      // title and area selection
inline constexpr int kGameStart = 2;  // the start-of-game display
inline constexpr int kPlaying = 3;    // play
inline constexpr int kEndWait = 4;    // the wait after the end
inline constexpr int kTearDown = 5;   // tear-down, then back to the title
}  // namespace GamePhaseCode

namespace TitleSubPhaseCode {
inline constexpr int kLogo = 0;      // the logo comes down
inline constexpr int kOpening = 1;   // the opening page
inline constexpr int kSelector = 2;  // the area selector
}  // namespace TitleSubPhaseCode

// The sub-phases of the play phase: the end of play after GameEnd.
namespace PlaySubPhaseCode {
inline constexpr int kRunning = 0;       // play; only now is GameEnd taken
inline constexpr int kEnding = 1;        // the wait after GameEnd, then the score is weighed by the level
inline constexpr int kScoreWeighed = 2;  // the wait with the weighed score, then the end wait
}  // namespace PlaySubPhaseCode

// The field's difficulty level (ItsDifficultyLevel), as the game menu sets it.
namespace DifficultyLevelCode {
inline constexpr int kVeryEasy = 0;  // "超弱虫モード": the score ends as 0 and opens no area
inline constexpr int kEasy = 1;      // "弱虫モード": the score ends halved
inline constexpr int kNormal = 2;    // the normal game
}  // namespace DifficultyLevelCode

// The fighter's status (ItsStatus): 0 ready and -1 dead as every object's.
namespace FighterStatusCode {
inline constexpr int kDocked = 2;  // held by the supply base: placed, steered, repaired
inline constexpr int kFree = 3;    // flown by the player
}  // namespace FighterStatusCode

// The supply base's commands to the fighter (GameObjFighter::BaseCommand).
namespace BaseCommandCode {
inline constexpr int kHold = 2;     // take it in: docked, with the docking protection
inline constexpr int kRelease = 3;  // launch it: free
inline constexpr int kTractor = 4;  // pull it in: docked, no protection
}  // namespace BaseCommandCode

// GiftType: the gift's kind and its cell row. A stage row names it by this
// enumeration, so a number or a swapped argument does not compile; the calls
// the game makes with a number (SetObjGift, ThrowGift, PickupGift, an enemy's
// SetGift) take its code, GiftTypeCode, converted once where a row is applied.
enum class GiftType : int {
  kRandom = -1,  // an enemy's gift: a random one of kRedShield..kRepairGift
  kRedShield = 0,
  kYellowShield = 1,
  kBlueShield = 2,
  kInstantRepair = 3,
  kRepairGift = 4,  // one more repair at the base
  kAreaKey = 9,
};

constexpr int GiftCode(GiftType type) { return static_cast<int>(type); }

namespace GiftTypeCode {
inline constexpr int kRandom = GiftCode(GiftType::kRandom);
inline constexpr int kRedShield = GiftCode(GiftType::kRedShield);
inline constexpr int kYellowShield = GiftCode(GiftType::kYellowShield);
inline constexpr int kBlueShield = GiftCode(GiftType::kBlueShield);
inline constexpr int kInstantRepair = GiftCode(GiftType::kInstantRepair);
inline constexpr int kRepairGift = GiftCode(GiftType::kRepairGift);
inline constexpr int kAreaKey = GiftCode(GiftType::kAreaKey);
// How many kinds a random gift is drawn from: kRedShield..kRepairGift.
inline constexpr int kRandomKinds = kRepairGift - kRedShield + 1;
// The fighter's ShieldType, and the status panel's shield cell, when no shield
// is on; otherwise they hold the shield gift's kind, kRedShield..kBlueShield.
inline constexpr int kNoShield = -1;
}  // namespace GiftTypeCode

// A scenario's ScenarioCondition: how the area selector treats it.
namespace ScenarioConditionCode {
inline constexpr int kNeverOffered = 0;        // not offered; ends the selector's count of areas
inline constexpr int kOffered = 1;             // offered, but keeps no record or clear mark
inline constexpr int kOfferedAndRecorded = 2;  // offered; keeps a record and a clear mark, opens areas
}  // namespace ScenarioConditionCode
