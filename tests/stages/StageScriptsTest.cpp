// The stage scripts of Area-3, Area-4 and Area-5, each built on a headless
// field as its scenario builds it: its tables against the figures its design
// gives at a glance, the limits of the field's enemy table, and the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameField.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "stages/Scenarios.h"
#include "stages/StageTestKit.h"
#include "stages/Stages.h"

namespace {

// One stage as its design sums it up.
struct Glance {
  const char* stage;
  int objects;
  int events;
  int gifts;      // objects given a gift
  int keys;       // of them, objects carrying the area key (gift 9)
  int firstStep;  // start steps of the first and the last event of the list
  int lastStep;
  int tableUse;  // entries of the field's enemy table: objects and their launchers' enemies
  std::vector<std::pair<int, int>> options;  // object -> integer option
  std::vector<int> bossEvents;
};

// clang-format off
const std::vector<Glance> kGlances = {
    // stage        objects  events  gifts  keys  first  last  use  options                   boss events
    {"GameStg3000",       1,      1,     1,    0,    60,   60,   1, {{0, 3}},                 {}},
    {"GameStg3001",      10,     25,     5,    0,    30, 1700,  10, {},                       {}},
    {"GameStg3002",      17,     33,     0,    0,    30,  710,  17, {},                       {}},
    {"GameStg3003",      13,     26,     4,    0,    30, 1502,  17, {},                       {}},
    {"GameStg3004",      16,     24,     9,    0,    30, 1600,  16, {},                       {}},
    {"GameStg3005",      19,     21,     3,    0,    30, 1830,  19, {},                       {3, 4, 20}},
    {"GameStg3006",      17,     23,     0,    0,    10,  850,  20, {},                       {}},
    {"GameStg3007",       6,      6,     3,    0,    30,  431,   6, {{3, 1}, {4, 1}, {5, 1}}, {}},
    {"GameStg3008",      11,     21,     0,    0,   100, 1032,  11, {},                       {}},
    {"GameStg3009",      15,     16,     1,    1,    30, 1140,  19, {},                       {}},
    {"GameStg3010",       9,     16,     2,    0,    30,  302,   9, {},                       {}},
    {"GameStg3011",      15,     18,     3,    0,    30, 1050,  15, {},                       {}},
    {"GameStg3012",      25,     32,     8,    0,    30, 1563,  31, {},                       {}},
    {"GameStg3013",       2,      6,     2,    0,    30,  530,   2, {{0, 4}, {1, 4}},         {}},
    {"GameStg3014",       4,      6,     4,    0,    30, 1604,  14, {},                       {}},
    {"GameStg3015",      19,     26,     3,    0,    30, 5000,  27, {{9, 1}},                 {}},
    {"GameStg4000",       1,      1,     1,    0,    60,   60,   1, {{0, 4}},                 {}},
    {"GameStg4001",      18,     25,     2,    0,    30, 1164,  18, {},                       {}},
    {"GameStg4002",      10,     17,     2,    0,    30,  551,  10, {},                       {}},
    {"GameStg4003",       7,     21,     5,    0,    30,  684,   7, {},                       {}},
    {"GameStg4004",       8,     12,     7,    0,    30,  311,   8, {},                       {}},
    {"GameStg4005",      17,     22,     5,    0,    30, 1311,  25, {},                       {}},
    {"GameStg4006",       8,     14,     4,    0,    30, 1250,  12, {},                       {}},
    {"GameStg4007",       9,     45,     0,    0,    30,  838,   9, {},                       {}},
    {"GameStg4008",      10,     10,     4,    0,    30, 1404,  20, {},                       {}},
    {"GameStg4009",      10,     18,    10,    0,    30, 1200,  16, {},                       {}},
    {"GameStg4010",      15,     23,     1,    1,    16,  484,  15, {},                       {}},
    {"GameStg4011",      13,     16,    12,    0,    30, 1200,  25, {},                       {}},
    {"GameStg4012",       6,      8,     6,    0,    30, 1160,  24, {},                       {}},
    {"GameStg4013",       6,      6,     6,    0,    30,  538,   6, {},                       {}},
    {"GameStg4014",      10,     20,    10,    0,    30, 1204,  21, {},                       {}},
    {"GameStg4015",      15,     15,    12,    0,    30,  602,  19, {{10, 1}},                {}},
    {"GameStg5000",       1,      1,     1,    0,    60,   60,   1, {{0, 5}},                 {}},
    {"GameStg5001",       6,     30,     6,    0,    30,  880,   6, {},                       {}},
    {"GameStg5002",       5,     10,     5,    0,    30,  624,   5, {},                       {}},
    {"GameStg5003",       2,      4,     2,    0,    30,  946,  10, {},                       {}},
    {"GameStg5004",       2,     10,     2,    0,    30,  930,   8, {},                       {}},
    {"GameStg5005",      11,     11,    10,    0,    30,  400,  18, {},                       {10}}
};
// clang-format on

void PrintTo(const Glance& g, std::ostream* os) { *os << g.stage; }

// "GameStg" and four digits: the area, then the index in its list in three.
std::string StageClassName(int area, int index) {
  std::string digits = std::to_string(index);
  return "GameStg" + std::to_string(area) + std::string(3 - digits.size(), '0') + digits;
}

using BuiltStage = stagetest::BuiltStageOf<&StageMakersLate>;

class LateStageTables : public ::testing::TestWithParam<Glance> {};

TEST_P(LateStageTables, MatchTheirDesignAtAGlance) {
  const Glance& g = GetParam();
  BuiltStage built(g.stage);
  ASSERT_TRUE(built.Made()) << g.stage << " is not among the late stage makers";
  EXPECT_EQ(built->StageName(), g.stage);
  EXPECT_EQ(built.Objects(), g.objects);
  ASSERT_EQ(built.Events(), g.events);

  int gifts = 0, keys = 0;
  std::vector<std::pair<int, int>> options;
  for (int i = 0; i < built.Objects(); ++i) {
    const GameObjEnemy* enemy = built->ObjAt(i);
    ASSERT_NE(enemy, nullptr) << "object " << i;
    if (enemy->GiftRate() > 0) ++gifts;
    if (enemy->GiftRate() > 0 && enemy->GiftType() == 9) ++keys;
    if (const int* value = std::get_if<int>(&enemy->Option())) options.emplace_back(i, *value);
    EXPECT_FALSE(std::holds_alternative<std::string>(enemy->Option()))
        << "object " << i << " has a text option";
  }
  EXPECT_EQ(gifts, g.gifts);
  EXPECT_EQ(keys, g.keys);
  EXPECT_EQ(options, g.options);

  EXPECT_EQ(built->EventAt(0)->StartTime(), g.firstStep);
  EXPECT_EQ(built->EventAt(built.Events() - 1)->StartTime(), g.lastStep);
  EXPECT_EQ(built.BossEvents(), g.bossEvents);

  EXPECT_EQ(built.Entries(), g.tableUse) << "objects and their launchers' enemies, recursively";
  EXPECT_EQ(built.Field().RefObjEnemyBound() + 1, g.tableUse) << "entries the field's table took";
}

TEST_P(LateStageTables, StayWithinTheFieldsLimits) {
  BuiltStage built(GetParam().stage);
  ASSERT_TRUE(built.Made());
  EXPECT_LE(built.Objects(), 25);
  EXPECT_LE(built.Entries(), GameField::kEnemyUpper + 1);
}

TEST_P(LateStageTables, EveryEventNamesAStoredObjectAndStartStepsRise) {
  BuiltStage built(GetParam().stage);
  ASSERT_TRUE(built.Made());
  int previous = -1;
  for (int k = 0; k < built.Events(); ++k) {
    const GameEvent* event = built->EventAt(k);
    ASSERT_NE(event, nullptr) << "event " << k;
    EXPECT_GE(built.ObjectOf(k), 0) << "event " << k << " names no object of the stage";
    // Kept: the one pair of events due on one step, GameStg4002's 3 and 4.
    const bool sharedStep = built->StageName() == "GameStg4002" && k == 4;
    if (sharedStep) {
      EXPECT_EQ(event->StartTime(), previous) << "event " << k;
    } else {
      EXPECT_GT(event->StartTime(), previous) << "event " << k;
    }
    previous = event->StartTime();
  }
}

INSTANTIATE_TEST_SUITE_P(AllLateStages, LateStageTables, ::testing::ValuesIn(kGlances),
                         [](const ::testing::TestParamInfo<Glance>& info) {
                           return std::string(info.param.stage);
                         });

TEST(LateStages, AreTheMakersOfAreaThreeToFiveInScenarioOrder) {
  const auto makers = StageMakersLate();
  ASSERT_EQ(makers.size(), kGlances.size());
  for (size_t i = 0; i < makers.size(); ++i) EXPECT_STREQ(makers[i].name, kGlances[i].stage);
}

TEST(LateStages, AreaThreeAfterItsOpeningHoldsItsTotals) {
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

// Events 3 and 4 of GameStg4002 are both due at step 200: they keep their
// list order, runner 3 starting at 200 and runner 4 on the next step.
TEST(LateStages, TwoEventsDueOnOneStepStartInListOrderOnSuccessiveSteps) {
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

  int thirdAt = -1, fourthAt = -1;
  for (int call = 0; call < 300 && fourthAt < 0; ++call) {
    const int count = built->StepCount();
    built->GameStep();
    if (thirdAt < 0 && third->Started()) thirdAt = count;
    if (fourthAt < 0 && fourth->Started()) fourthAt = count;
  }
  EXPECT_EQ(thirdAt, 200);
  EXPECT_EQ(fourthAt, 201);
}

struct ListCase {
  const char* name;
  std::shared_ptr<GameScenario> (*make)(GameField*);
  int area;
  int stages;
};

template <class T>
std::shared_ptr<GameScenario> MakeList(GameField* field) {
  return MakeGameScenario<T>(field);
}

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class LateScenarioLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(LateScenarioLists, ListTheirStagesInOrderAndKeepRecords) {
  const ListCase& c = GetParam();
  HeadlessField hf;
  hf.Start();
  const auto list = c.make(&hf.Field());
  EXPECT_EQ(list->RefScenarioCondition(), 2) << "selectable, with a record and a clear mark";
  ASSERT_EQ(list->StageUpperBound(), c.stages - 1);
  for (int k = 0; k < c.stages; ++k) {
    const std::string name = StageClassName(c.area, k);
    ASSERT_NE(list->StageAt(k), nullptr) << k;
    EXPECT_EQ(list->StageAt(k)->StageName(), name);
  }
}

INSTANTIATE_TEST_SUITE_P(AreasThreeToFive, LateScenarioLists,
                         ::testing::Values(ListCase{"GameScenario3", &MakeList<GameScenario3>, 3, 16},
                                           ListCase{"GameScenario4", &MakeList<GameScenario4>, 4, 16},
                                           ListCase{"GameScenario5", &MakeList<GameScenario5>, 5, 6}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
