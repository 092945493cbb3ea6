/*
 * Steers an enemy through a list of waypoint actions. GameSetup keeps the field, lets the variant
 * fill the list through SequenceSetup, then GameReset returns to action 0. Each GameStep counts a
 * step on the current action, refreshes its target, takes the heading, and moves to the linked or
 * next action once the end test passes.
 */
#include "engine/GameBhv.h"

#include <cmath>
#include <string>

#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "platform/Error.h"

// ---- GameAction ----

GameAction::GameAction(int type, double x, double y, double endDistance, int timeLimit, GameField* field)
    : ItsTargetType(type),
      ItsTargetX(x),
      ItsTargetY(y),
      ItsEndCondition2(endDistance * endDistance),
      ItsTimeLimit(timeLimit),
      Pi8(kPi8),
      ItsObjFighter(field != nullptr ? field->RefObjFighter() : nullptr) {
  // Fixed targets are ready at once; approach and flee targets stay unavailable until FindTarget
  // sees the fighter.
  if (ItsTargetType == kFixed) {
    ValidTargetX = ToInt(x);
    ValidTargetY = ToInt(y);
    IsTargetAvail = true;
  }
}

void GameAction::SetNextIndex(int next) { ItsNextIndex = next; }

int GameAction::RefNextIndex() { return ItsNextIndex; }

void GameAction::ActionStep() {
  ++StepCounter;
  FindTarget();
}

void GameAction::ActionReset() { StepCounter = 0; }

void GameAction::FindTarget() {
  if (ItsTargetType != kApproach && ItsTargetType != kFlee) return;
  // With no fighter, or a hidden one, the target becomes unavailable: the heading falls back to
  // kNorth and only the step limit can end the action.
  if (ItsObjFighter != nullptr && ItsObjFighter->IsFighterVisible()) {
    ValidTargetX = ToInt(ItsObjFighter->RefCenterX() + ItsTargetX);
    ValidTargetY = ToInt(ItsObjFighter->RefCenterY() + ItsTargetY);
    IsTargetAvail = true;
  } else {
    IsTargetAvail = false;
  }
}

int GameAction::TestDirection(double x, double y) {
  if (!IsTargetAvail) return kNorth;
  const double dx = static_cast<double>(ValidTargetX) - x;
  const double dy = static_cast<double>(ValidTargetY) - y;
  // Kept: standing on the target itself heads down, not up.
  Direction d = (dx == 0.0 && dy == 0.0) ? kSouth : DirectionOf(dx, dy);
  if (ItsTargetType == kFlee) d = Turned(d, kSouth);  // the opposite heading
  return d;
}

bool GameAction::TestCondition(int x, int y) {
  // A limit below 1 means none. ActionStep counts before this test, so a limit of 5 ends on the
  // sixth step.
  if (ItsTimeLimit >= 1 && StepCounter > ItsTimeLimit) return true;
  if (!IsTargetAvail) return false;
  // Whole numbers, squared: no root is taken (an end distance of 10 ends at 100).
  const double ex = static_cast<double>(ValidTargetX - x);
  const double ey = static_cast<double>(ValidTargetY - y);
  const double s = ex * ex + ey * ey;
  // Flee ends once the enemy is at least that far away. Example: target (10, 0), enemy at (4, 8):
  // 36 + 64 = 100, so an approach with end distance 10 ends there.
  return ItsTargetType != kFlee ? s <= ItsEndCondition2 : s >= ItsEndCondition2;
}

void GameAction::SetOffset(double x, double y) {
  ItsOffsetX = x;
  ItsOffsetY = y;
  if (ItsTargetType == kFixed) {
    ValidTargetX = ToInt(ItsTargetX + x);
    ValidTargetY = ToInt(ItsTargetY + y);
  }
}

// ---- GameBhv ----

void GameBhv::GameSetup(GameField* field) {
  // The field is stored first because SequenceSetup builds actions that take their fighter from
  // it.
  ItsGameField = field;
  SequenceSetup();
  GameReset();
  ItsOffsetX = 0.0;
  ItsOffsetY = 0.0;
}

int GameBhv::GameStep(double x, double y) {
  const int upper = ActionUpperBound();
  if (SequenceIndex > upper) return kBehaviourEnded;
  GameAction* a = ItsActionSeq[SequenceIndex].get();
  if (a == nullptr) FatalError("GameBhv: no action at index " + std::to_string(SequenceIndex));
  a->ActionStep();
  // The heading is taken before the end test, so the step that ends an action still flies by that
  // action.
  const int d = a->TestDirection(x, y);
  if (a->TestCondition(ToInt(x), ToInt(y))) {
    const int next = a->RefNextIndex();
    // A link jumps anywhere, even backwards to loop; otherwise the next index follows. An index
    // past the end ends the behaviour on the next call.
    SequenceIndex = next >= 0 ? next : SequenceIndex + 1;
    if (SequenceIndex <= upper) {
      GameAction* n = ItsActionSeq[SequenceIndex].get();
      if (n == nullptr) FatalError("GameBhv: no action at index " + std::to_string(SequenceIndex));
      // The entered action counts its step limit from zero; a link to itself resets it in place.
      n->ActionReset();
    }
  }
  return d;
}

void GameBhv::GameReset() {
  ItsScore = 0;
  SequenceIndex = 0;
  if (!ItsActionSeq.empty() && ItsActionSeq[0] != nullptr) ItsActionSeq[0]->ActionReset();
  BhvReset();
}

void GameBhv::SetOffset(double x, double y) {
  ItsOffsetX = x;
  ItsOffsetY = y;
  for (auto& a : ItsActionSeq) {
    if (a != nullptr) a->SetOffset(x, y);
  }
}

double GameBhv::RefInitialPosX() { return InitialPosX + ItsOffsetX; }

double GameBhv::RefInitialPosY() { return InitialPosY + ItsOffsetY; }

double GameBhv::RefInitialSpeedD() {
  if (InitialSpeedD >= 0) return InitialSpeedD;  // a heading; kTowardFirstTarget lies below
  if (ItsActionSeq.empty() || ItsActionSeq[0] == nullptr) return kSouth;
  GameAction* first = ItsActionSeq[0].get();
  // Refreshed first so an approach or flee target reflects where the fighter is now, seen from the
  // offset start point.
  first->FindTarget();
  return first->TestDirection(InitialPosX + ItsOffsetX, InitialPosY + ItsOffsetY);
}

void GameBhv::SetActionSequence(int index, int type, int x, int y, int endDistance, int timeLimit) {
  if (index < 0 || index > ActionUpperBound()) {
    FatalError("GameBhv: action index " + std::to_string(index) + " outside the list");
  }
  // A new action has no link, so SetActionNext must come after it.
  ItsActionSeq[index] =
      std::make_unique<GameAction>(type, static_cast<double>(x), static_cast<double>(y),
                                   static_cast<double>(endDistance), timeLimit, ItsGameField);
}

void GameBhv::SetActionNext(int index, int next) {
  if (index < 0 || index > ActionUpperBound() || ItsActionSeq[index] == nullptr) {
    FatalError("GameBhv: no action at index " + std::to_string(index) + " to link");
  }
  ItsActionSeq[index]->SetNextIndex(next);
}

int GameBhv::RefScore() { return ItsScore; }

void GameBhv::RedimActionSeq(int upperBound) {
  ItsActionSeq.clear();
  // A negative bound leaves the list empty, and GameStep then answers kBehaviourEnded at once.
  ItsActionSeq.resize(upperBound < 0 ? 0 : static_cast<size_t>(upperBound) + 1);
}

void GameBhv::LoadSequence(const GameBhvRow& row) {
  InitialPosX = row.initialPosX;
  InitialPosY = row.initialPosY;
  InitialSpeedD = row.initialSpeedD;
  int upper = -1;
  // Counts rows up to the first kUnused one; rows after a gap are ignored. Types {0, 1, 99, ...}
  // give upper 1, two actions.
  while (upper + 1 < GameBhvRow::kMaxActions && row.actions[upper + 1].type != GameActionRow::kUnused)
    ++upper;
  RedimActionSeq(upper);
  for (int i = 0; i <= upper; ++i) {
    const GameActionRow& a = row.actions[i];
    SetActionSequence(i, a.type, a.x, a.y, a.endDistance, a.timeLimit);
  }
  if (row.linkFrom >= 0) SetActionNext(row.linkFrom, row.linkTo);
}

const GameAction* GameBhv::ActionAt(int index) const {
  if (index < 0 || index > ActionUpperBound()) return nullptr;
  return ItsActionSeq[index].get();
}
