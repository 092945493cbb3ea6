// The stage scripts of the test scenario, the openings, Area-1 and Area-2,
// each built on a headless field as its scenario builds it: its tables
// against the head line its design gives, and the limits of the field.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/GameField.h"
#include "engine/GameStg.h"
#include "engine/TypeName.h"
#include "stages/StageTestKit.h"
#include "stages/Stages.h"

namespace {

// A stage's head line: counts, the start steps of the first and the last
// event in list order, the objects given a gift, the boss events; and the
// entries of the field's enemy table where the design states them (-1 not).
struct HeadLine {
  const char* stage;
  int objects;
  int events;
  int firstStep;
  int lastStep;
  int gifted;
  int entries;
  std::vector<int> bossEvents;
};

// clang-format off
const std::vector<HeadLine> kHeadLines = {
    // stage        objects  events  first  last  gifted  entries  boss events
    {"GameStg0000",       3,       3,     60,   360,       1,       -1, {}},
    {"GameStg0001",      23,      23,     50,  3300,       1,       29, {}},
    {"GameStg0002",      10,      10,     50,  1400,       0,       -1, {}},
    {"GameStg0003",      23,      23,     50,  3350,       0,       -1, {}},
    {"GameStg0004",      16,      16,     50,  2300,       0,       -1, {}},
    {"GameStg0005",       1,       1,    100,   100,       0,       -1, {}},
    {"GameStg1000",       1,       1,     60,    60,       1,       -1, {}},
    {"GameStg1001",       7,      14,     30,  1200,       0,       -1, {}},
    {"GameStg1002",       4,       8,     30,  1220,       0,       -1, {}},
    {"GameStg1003",       7,      12,     30,   902,       0,       -1, {}},
    {"GameStg1004",      11,      23,     30,  1401,       5,       11, {}},
    {"GameStg1005",       6,      13,     30,   760,       0,       -1, {}},
    {"GameStg1006",       4,       6,     30,   830,       1,        7, {}},
    {"GameStg1007",       7,       7,     30,   300,       0,       11, {}},
    {"GameStg2000",       1,       1,     60,    60,       1,       -1, {}},
    {"GameStg2001",      17,      34,     30,  1330,       7,       -1, {}},
    {"GameStg2002",      16,      32,     30,   304,       0,       -1, {}},
    {"GameStg2003",       8,      12,     30,  1220,       5,       -1, {}},
    {"GameStg2004",      20,      36,     10,  1090,       6,       20, {}},
    {"GameStg2005",      11,      17,     10,   910,       5,       -1, {}},
    {"GameStg2006",      18,      44,     30,  2050,       0,       18, {}},
    {"GameStg2007",       5,       9,     30,   432,       3,        5, {}},
    {"GameStg2008",       7,      15,    150,   850,       0,        7, {}},
    {"GameStg2009",      15,      19,     30,  2400,       0,       21, {14, 16}},
    {"GameStg2010",      23,      37,     30,  1602,       3,       23, {}},
    {"GameStg2011",      16,      48,     30,   583,       0,       16, {}},
    {"GameStg2012",      12,      27,     30,  2202,       4,       12, {}},
    {"GameStg2013",      21,      21,     30,  1130,      21,       21, {}},
    {"GameStg2014",       9,      15,     30,   806,       3,       12, {}},
    {"GameStg2015",      17,      19,     30,  1700,       2,       24, {}},
    {"GameStg6000",       1,       1,     60,    60,       1,       -1, {}},
    {"GameStg7000",       1,       1,     60,    60,       1,       -1, {}},
    {"GameStg8000",       1,       1,     60,    60,       1,       -1, {}},
    {"GameStg9000",       1,       1,     60,    60,       1,       -1, {}}
};
// clang-format on

void PrintTo(const HeadLine& h, std::ostream* os) { *os << h.stage; }

constexpr int kMostObjects = 25;

using BuiltStage = stagetest::BuiltStageOf<&StageMakersEarly>;

class EarlyStageTables : public ::testing::TestWithParam<HeadLine> {};

TEST_P(EarlyStageTables, HoldTheirHeadLine) {
  const HeadLine& h = GetParam();
  BuiltStage built(h.stage);
  ASSERT_TRUE(built.Made()) << h.stage << " is not among the early stage makers";
  EXPECT_EQ(built->StageName(), h.stage) << "the maker's row names another class";
  EXPECT_EQ(built.Objects(), h.objects);
  ASSERT_EQ(built.Events(), h.events);
  ASSERT_GT(built.Events(), 0);

  int gifted = 0;
  for (int i = 0; i < built.Objects(); ++i) {
    ASSERT_NE(built->ObjAt(i), nullptr) << "object " << i;
    if (built->ObjAt(i)->GiftRate() > 0) ++gifted;
  }
  EXPECT_EQ(gifted, h.gifted);
  EXPECT_EQ(built->EventAt(0)->StartTime(), h.firstStep);
  EXPECT_EQ(built->EventAt(built.Events() - 1)->StartTime(), h.lastStep);
  EXPECT_EQ(built.BossEvents(), h.bossEvents);
}

TEST_P(EarlyStageTables, NameAStoredObjectInEveryEvent) {
  BuiltStage built(GetParam().stage);
  ASSERT_TRUE(built.Made());
  for (int k = 0; k < built.Events(); ++k) {
    ASSERT_NE(built->EventAt(k), nullptr) << "event " << k;
    EXPECT_GE(built.ObjectOf(k), 0) << "event " << k << " names no object of the stage";
  }
}

TEST_P(EarlyStageTables, StayWithinTheFieldsEnemyTable) {
  const HeadLine& h = GetParam();
  BuiltStage built(h.stage);
  ASSERT_TRUE(built.Made());
  EXPECT_LE(built.Objects(), kMostObjects);
  const int entries = built.Entries();
  EXPECT_LE(entries, GameField::kEnemyUpper + 1) << "objects and their launchers' enemies, recursively";
  EXPECT_EQ(built.Field().RefObjEnemyBound() + 1, entries)
      << "every enemy got its entry in the field's table";
  if (h.entries >= 0) {
    EXPECT_EQ(entries, h.entries) << "the entries the design states";
  }
}

INSTANTIATE_TEST_SUITE_P(AllEarlyStages, EarlyStageTables, ::testing::ValuesIn(kHeadLines),
                         [](const ::testing::TestParamInfo<HeadLine>& info) {
                           return std::string(info.param.stage);
                         });

TEST(EarlyStages, AreTheMakersOfTheTestScenarioTheOpeningsAndAreasOneAndTwo) {
  const auto makers = StageMakersEarly();
  ASSERT_EQ(makers.size(), kHeadLines.size());
  for (size_t i = 0; i < makers.size(); ++i) EXPECT_STREQ(makers[i].name, kHeadLines[i].stage);
}

// Kept as written: GameStg2002 gives two pairs of events one start step each
// and its last six out of step order; list order is what plays.
TEST(EarlyStages, KeepGameStg2002sEventsInListOrder) {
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

// The two missiles due at step 35 leave on successive steps, in list order.
TEST(EarlyStages, StartTwoEventsDueOnOneStepOnSuccessiveSteps) {
  BuiltStage built("GameStg2002");
  ASSERT_TRUE(built.Made());
  const GameEvent* fifth = built->EventAt(5);
  const GameEvent* sixth = built->EventAt(6);
  int fifthAt = -1, sixthAt = -1;
  for (int call = 0; call < 100 && sixthAt < 0; ++call) {
    const int count = built->StepCount();
    built->GameStep();
    if (fifthAt < 0 && fifth->Started()) fifthAt = count;
    if (sixthAt < 0 && sixth->Started()) sixthAt = count;
  }
  EXPECT_EQ(fifthAt, 35);
  EXPECT_EQ(sixthAt, 36);
}

// Every opening but the test scenario's is the area sign of its scenario S:
// option S, one more repair at 5 x S percent, at (200, -30) on step 60.
TEST(EarlyStages, OpenEachScenarioWithItsAreaSign) {
  for (int scenario : {1, 2, 6, 7, 8, 9}) {
    const std::string name = "GameStg" + std::to_string(scenario * 1000);
    BuiltStage built(name);
    ASSERT_TRUE(built.Made()) << name;
    ASSERT_EQ(built.Objects(), 1) << name;
    ASSERT_EQ(built.Events(), 1) << name;
    const GameObjEnemy* sign = built->ObjAt(0);
    EXPECT_EQ(TypeName(typeid(*sign)), "GameObjAreadisp") << name;
    const int* option = std::get_if<int>(&sign->Option());
    ASSERT_NE(option, nullptr) << name;
    EXPECT_EQ(*option, scenario) << name;
    EXPECT_EQ(sign->GiftType(), 4) << name;
    EXPECT_EQ(sign->GiftRate(), 5 * scenario) << name;
    const GameEvent* entry = built->EventAt(0);
    EXPECT_EQ(entry->StartTime(), 60) << name;
    EXPECT_EQ(entry->OffsetX(), 200) << name;
    EXPECT_EQ(entry->OffsetY(), -30) << name;
  }
}

// A stage keeps no state of its own: set up again after it was cleared, it
// builds the same tables with fresh enemies and takes its entries anew.
TEST(EarlyStages, BuildTheSameTablesEachTimeTheyStart) {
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
