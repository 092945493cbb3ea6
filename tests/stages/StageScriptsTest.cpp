// What single stage scripts do beyond their summary row: events due on one
// step, the openings' area signs, the totals of Area-3, and the same tables
// built again after a clear.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/GameCodes.h"
#include "engine/GameStg.h"
#include "engine/TypeName.h"
#include "stages/StageTestKit.h"

namespace {

using stagetest::BuiltStage;

// "GameStg" and four digits: the scenario, then the index in its list in three.
std::string StageClassName(int scenario, int index) {
  std::string digits = std::to_string(index);
  return "GameStg" + std::to_string(scenario) + std::string(3 - digits.size(), '0') + digits;
}

// Steps a built stage until event `second` has started, at most `calls`
// times, and answers the step counts on which events `first` and `second`
// started (-1 for one that did not).
std::pair<int, int> StartedOn(BuiltStage& built, int first, int second, int calls) {
  const GameEvent* a = built->EventAt(first);
  const GameEvent* b = built->EventAt(second);
  int aAt = -1, bAt = -1;
  for (int call = 0; call < calls && bAt < 0; ++call) {
    const int count = built->StepCount();
    built->GameStep();
    if (aAt < 0 && a->Started()) aAt = count;
    if (bAt < 0 && b->Started()) bAt = count;
  }
  return {aAt, bAt};
}

// Kept as written: GameStg2002 gives two pairs of events one start step each
// and its last six out of step order; list order is what plays.
TEST(StageScripts, GameStg2002KeepsItsEventsInListOrder) {
  BuiltStage built("GameStg2002");
  ASSERT_TRUE(built.Made());
  ASSERT_EQ(built.Events(), 32);
  EXPECT_EQ(built->EventAt(5)->StartTime(), 35);
  EXPECT_EQ(built->EventAt(6)->StartTime(), 35);
  EXPECT_EQ(built->EventAt(21)->StartTime(), 235);
  EXPECT_EQ(built->EventAt(22)->StartTime(), 235);
  const int steps[] = {301, 300, 303, 302, 305, 304};
  const int objects[] = {13, 10, 14, 11, 15, 12};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(built->EventAt(26 + k)->StartTime(), steps[k]) << "event " << 26 + k;
    EXPECT_EQ(built.ObjectOf(26 + k), objects[k]) << "event " << 26 + k;
  }
}

// The two missiles of GameStg2002 due at step 35 leave on successive steps,
// in list order.
TEST(StageScripts, GameStg2002StartsTwoEventsDueOnOneStepOnSuccessiveSteps) {
  BuiltStage built("GameStg2002");
  ASSERT_TRUE(built.Made());
  const auto [fifthAt, sixthAt] = StartedOn(built, 5, 6, 100);
  EXPECT_EQ(fifthAt, 35);
  EXPECT_EQ(sixthAt, 36);
}

// Events 3 and 4 of GameStg4002 are both due at step 200: they keep their
// list order, runner 3 starting at 200 and runner 4 on the next step.
TEST(StageScripts, GameStg4002StartsTwoEventsDueOnOneStepOnSuccessiveSteps) {
  BuiltStage built("GameStg4002");
  ASSERT_TRUE(built.Made());
  const GameEvent* third = built->EventAt(3);
  const GameEvent* fourth = built->EventAt(4);
  ASSERT_NE(third, nullptr);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(third->Enemy(), built->ObjAt(3));
  EXPECT_EQ(fourth->Enemy(), built->ObjAt(4));
  EXPECT_EQ(third->StartTime(), 200);
  EXPECT_EQ(fourth->StartTime(), 200);
  EXPECT_EQ(third->OffsetX(), 10);
  EXPECT_EQ(fourth->OffsetX(), 380);

  const auto [thirdAt, fourthAt] = StartedOn(built, 3, 4, 300);
  EXPECT_EQ(thirdAt, 200);
  EXPECT_EQ(fourthAt, 201);
}

// Every opening but the test scenario's is the area sign of its scenario S:
// option S, one more repair at 5 x S percent, at (200, -30) on step 60.
TEST(StageScripts, EachOpeningIsItsScenariosAreaSign) {
  for (int scenario = 1; scenario <= 9; ++scenario) {
    const std::string name = StageClassName(scenario, 0);
    BuiltStage built(name);
    ASSERT_TRUE(built.Made()) << name;
    ASSERT_EQ(built.Objects(), 1) << name;
    ASSERT_EQ(built.Events(), 1) << name;
    const GameObjEnemy& sign = *built->ObjAt(0);
    EXPECT_EQ(TypeName(typeid(sign)), "GameObjAreadisp") << name;
    const int* option = std::get_if<int>(&sign.Option());
    ASSERT_NE(option, nullptr) << name;
    EXPECT_EQ(*option, scenario) << name;
    EXPECT_EQ(sign.GiftType(), GiftTypeCode::kRepairGift) << name;
    EXPECT_EQ(sign.GiftRate(), 5 * scenario) << name;
    const GameEvent* entry = built->EventAt(0);
    EXPECT_EQ(entry->StartTime(), 60) << name;
    EXPECT_EQ(entry->OffsetX(), 200) << name;
    EXPECT_EQ(entry->OffsetY(), -30) << name;
  }
}

TEST(StageScripts, AreaThreeAfterItsOpeningHoldsItsTotals) {
  int objects = 0, events = 0, gifts = 0;
  for (int k = 1; k <= 15; ++k) {
    const std::string name = StageClassName(3, k);
    BuiltStage built(name);
    ASSERT_TRUE(built.Made()) << name;
    objects += built.Objects();
    events += built.Events();
    for (int i = 0; i < built.Objects(); ++i) gifts += built->ObjAt(i)->GiftRate() > 0 ? 1 : 0;
  }
  EXPECT_EQ(objects, 198);
  EXPECT_EQ(events, 299);
  EXPECT_EQ(gifts, 47);
}

// A stage keeps no state of its own: set up again after it was cleared, it
// builds the same tables with fresh enemies and takes its entries anew.
TEST(StageScripts, BuildTheSameTablesEachTimeTheyStart) {
  BuiltStage built("GameStg1004");
  ASSERT_TRUE(built.Made());
  const auto gifts = [&] {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < built.Objects(); ++i)
      out.emplace_back(built->ObjAt(i)->GiftType(), built->ObjAt(i)->GiftRate());
    return out;
  };
  const auto firstGifts = gifts();
  const int firstEntries = built.Field().RefObjEnemyBound() + 1;
  built.Field().ClearEnemys();
  built->StageClear();
  built->GameReset();
  built->GameStep();
  EXPECT_EQ(built.Objects(), 11);
  EXPECT_EQ(built.Events(), 23);
  EXPECT_EQ(gifts(), firstGifts);
  EXPECT_EQ(built.Field().RefObjEnemyBound() + 1, firstEntries);
  for (int i = 0; i < built.Objects(); ++i) EXPECT_TRUE(built->ObjAt(i)->IsObjReady()) << "object " << i;
}

}  // namespace
