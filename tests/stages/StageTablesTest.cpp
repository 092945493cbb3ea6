// Every stage script, built on a headless field as its scenario builds it:
// its tables against the stage's summary row, every event naming a stored
// object in rising start steps, and the limits of the field's enemy table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameStg.h"
#include "stages/StageTestKit.h"
#include "stages/Stages.h"

namespace {

using stagetest::BuiltStage;

// A stage summed up: its counts, the objects given a gift and of them those
// carrying the area key, the start steps of the first and the last event in
// list order, the entries its objects take in the field's enemy table (with
// their launchers' enemies, recursively), the objects with an integer option
// (object -> value) and with a text option, the events flagged boss, and the
// events whose start step does not rise above the one before.
struct StageRow {
  // Class name of the stage script; it picks what BuiltStage builds, must match StageName(), and
  // becomes the test's name, so each row's name must be unique.
  const char* stage;
  // Count of stored objects, compared with built.Objects(); kMostObjects caps it.
  int objects;
  // Count of events; it can exceed the object count because events may name the same object again,
  // as in GameStg2011 with 16 objects and 48 events.
  int events;
  // Objects whose GiftRate() is above zero, whatever their gift type.
  int gifts;
  // Of the gifted objects, those whose GiftType() is kAreaKey; an area-key type with a rate of
  // zero does not count.
  int keys;
  // StartTime of event 0 in list order, which need not be the smallest step of the stage.
  int firstStep;
  // StartTime of the last listed event, again by list order rather than by step.
  int lastStep;
  // Entries the stage's objects take in the field's enemy table, counting the enemies their
  // launchers make, recursively; hence GameStg0005 has one object but five entries.
  int entries;
  // (object index, value) for each object whose option holds an int, in rising index order as
  // HoldTheirSummary collects them; the area signs carry their scenario number, e.g. {0, 3} for
  // GameStg3000.
  std::vector<std::pair<int, int>> options;
  // Indices of objects whose option holds a std::string; only object 1 of GameStg0000 has one.
  std::vector<int> texts;
  // Event indices flagged boss, compared as a whole vector with built.BossEvents(), so both count
  // and order must match.
  std::vector<int> bossEvents;
  // Indices k whose StartTime is not above that of event k - 1; equal steps count, so
  // GameStg4002's events 3 and 4, both due at 200, list 4.
  std::vector<int> stepsNotRising;
};

// clang-format off
const std::vector<StageRow> kStages = {
    // stage        objects  events  gifts  keys  first   last  entries  integer options           texts  boss events   steps not rising
    {"GameStg0000",       3,      3,     1,    1,    60,   360,       3, {{0, 0}},                 {1},   {},           {}},
    {"GameStg0001",      23,     23,     1,    0,    50,  3300,      29, {},                       {},    {},           {}},
    {"GameStg0002",      10,     10,     0,    0,    50,  1400,      15, {},                       {},    {},           {}},
    {"GameStg0003",      23,     23,     0,    0,    50,  3350,      23, {},                       {},    {},           {}},
    {"GameStg0004",      16,     16,     0,    0,    50,  2300,      16, {},                       {},    {},           {}},
    {"GameStg0005",       1,      1,     0,    0,   100,   100,       5, {{0, 1}},                 {},    {},           {}},
    {"GameStg1000",       1,      1,     1,    0,    60,    60,       1, {{0, 1}},                 {},    {},           {}},
    {"GameStg1001",       7,     14,     0,    0,    30,  1200,       7, {},                       {},    {},           {}},
    {"GameStg1002",       4,      8,     0,    0,    30,  1220,       4, {},                       {},    {},           {}},
    {"GameStg1003",       7,     12,     0,    0,    30,   902,       7, {},                       {},    {},           {}},
    {"GameStg1004",      11,     23,     5,    0,    30,  1401,      11, {},                       {},    {},           {}},
    {"GameStg1005",       6,     13,     0,    0,    30,   760,       6, {},                       {},    {},           {}},
    {"GameStg1006",       4,      6,     1,    1,    30,   830,       7, {},                       {},    {},           {}},
    {"GameStg1007",       7,      7,     0,    0,    30,   300,      11, {{6, 0}},                 {},    {},           {}},
    {"GameStg2000",       1,      1,     1,    0,    60,    60,       1, {{0, 2}},                 {},    {},           {}},
    {"GameStg2001",      17,     34,     7,    0,    30,  1330,      17, {},                       {},    {},           {}},
    {"GameStg2002",      16,     32,     0,    0,    30,   304,      16, {},                       {},    {},           {6, 22, 27, 29, 31}},
    {"GameStg2003",       8,     12,     5,    0,    30,  1220,       8, {},                       {},    {},           {}},
    {"GameStg2004",      20,     36,     6,    0,    10,  1090,      20, {},                       {},    {},           {}},
    {"GameStg2005",      11,     17,     5,    0,    10,   910,      11, {},                       {},    {},           {}},
    {"GameStg2006",      18,     44,     0,    0,    30,  2050,      18, {},                       {},    {},           {}},
    {"GameStg2007",       5,      9,     3,    0,    30,   432,       5, {{2, 3}, {3, 3}, {4, 3}}, {},    {},           {}},
    {"GameStg2008",       7,     15,     0,    0,   150,   850,       7, {},                       {},    {},           {}},
    {"GameStg2009",      15,     19,     0,    0,    30,  2400,      21, {},                       {},    {14, 16},     {}},
    {"GameStg2010",      23,     37,     3,    1,    30,  1602,      23, {},                       {},    {},           {}},
    {"GameStg2011",      16,     48,     0,    0,    30,   583,      16, {},                       {},    {},           {}},
    {"GameStg2012",      12,     27,     4,    0,    30,  2202,      12, {},                       {},    {},           {}},
    {"GameStg2013",      21,     21,    21,    0,    30,  1130,      21, {},                       {},    {},           {}},
    {"GameStg2014",       9,     15,     3,    0,    30,   806,      12, {},                       {},    {},           {}},
    {"GameStg2015",      17,     19,     2,    0,    30,  1700,      24, {{12, 1}},                {},    {},           {}},
    {"GameStg3000",       1,      1,     1,    0,    60,    60,       1, {{0, 3}},                 {},    {},           {}},
    {"GameStg3001",      10,     25,     5,    0,    30,  1700,      10, {},                       {},    {},           {}},
    {"GameStg3002",      17,     33,     0,    0,    30,   710,      17, {},                       {},    {},           {}},
    {"GameStg3003",      13,     26,     4,    0,    30,  1502,      17, {},                       {},    {},           {}},
    {"GameStg3004",      16,     24,     9,    0,    30,  1600,      16, {},                       {},    {},           {}},
    {"GameStg3005",      19,     21,     3,    0,    30,  1830,      19, {},                       {},    {3, 4, 20},   {}},
    {"GameStg3006",      17,     23,     0,    0,    10,   850,      20, {},                       {},    {},           {}},
    {"GameStg3007",       6,      6,     3,    0,    30,   431,       6, {{3, 1}, {4, 1}, {5, 1}}, {},    {},           {}},
    {"GameStg3008",      11,     21,     0,    0,   100,  1032,      11, {},                       {},    {},           {}},
    {"GameStg3009",      15,     16,     1,    1,    30,  1140,      19, {},                       {},    {},           {}},
    {"GameStg3010",       9,     16,     2,    0,    30,   302,       9, {},                       {},    {},           {}},
    {"GameStg3011",      15,     18,     3,    0,    30,  1050,      15, {},                       {},    {},           {}},
    {"GameStg3012",      25,     32,     8,    0,    30,  1563,      31, {},                       {},    {},           {}},
    {"GameStg3013",       2,      6,     2,    0,    30,   530,       2, {{0, 4}, {1, 4}},         {},    {},           {}},
    {"GameStg3014",       4,      6,     4,    0,    30,  1604,      14, {},                       {},    {},           {}},
    {"GameStg3015",      19,     26,     3,    0,    30,  5000,      27, {{9, 1}},                 {},    {},           {}},
    {"GameStg4000",       1,      1,     1,    0,    60,    60,       1, {{0, 4}},                 {},    {},           {}},
    {"GameStg4001",      18,     25,     2,    0,    30,  1164,      18, {},                       {},    {},           {}},
    {"GameStg4002",      10,     17,     2,    0,    30,   551,      10, {},                       {},    {},           {4}},
    {"GameStg4003",       7,     21,     5,    0,    30,   684,       7, {},                       {},    {},           {}},
    {"GameStg4004",       8,     12,     7,    0,    30,   311,       8, {},                       {},    {},           {}},
    {"GameStg4005",      17,     22,     5,    0,    30,  1311,      25, {},                       {},    {},           {}},
    {"GameStg4006",       8,     14,     4,    0,    30,  1250,      12, {},                       {},    {},           {}},
    {"GameStg4007",       9,     45,     0,    0,    30,   838,       9, {},                       {},    {},           {}},
    {"GameStg4008",      10,     10,     4,    0,    30,  1404,      20, {},                       {},    {},           {}},
    {"GameStg4009",      10,     18,    10,    0,    30,  1200,      16, {},                       {},    {},           {}},
    {"GameStg4010",      15,     23,     1,    1,    16,   484,      15, {},                       {},    {},           {}},
    {"GameStg4011",      13,     16,    12,    0,    30,  1200,      25, {},                       {},    {},           {}},
    {"GameStg4012",       6,      8,     6,    0,    30,  1160,      24, {},                       {},    {},           {}},
    {"GameStg4013",       6,      6,     6,    0,    30,   538,       6, {},                       {},    {},           {}},
    {"GameStg4014",      10,     20,    10,    0,    30,  1204,      21, {},                       {},    {},           {}},
    {"GameStg4015",      15,     15,    12,    0,    30,   602,      19, {{10, 1}},                {},    {},           {}},
    {"GameStg5000",       1,      1,     1,    0,    60,    60,       1, {{0, 5}},                 {},    {},           {}},
    {"GameStg5001",       6,     30,     6,    0,    30,   880,       6, {},                       {},    {},           {}},
    {"GameStg5002",       5,     10,     5,    0,    30,   624,       5, {},                       {},    {},           {}},
    {"GameStg5003",       2,      4,     2,    0,    30,   946,      10, {},                       {},    {},           {}},
    {"GameStg5004",       2,     10,     2,    0,    30,   930,       8, {},                       {},    {},           {}},
    {"GameStg5005",      11,     11,    10,    0,    30,   400,      18, {},                       {},    {10},         {}},
    {"GameStg6000",       1,      1,     1,    0,    60,    60,       1, {{0, 6}},                 {},    {},           {}},
    {"GameStg7000",       1,      1,     1,    0,    60,    60,       1, {{0, 7}},                 {},    {},           {}},
    {"GameStg8000",       1,      1,     1,    0,    60,    60,       1, {{0, 8}},                 {},    {},           {}},
    {"GameStg9000",       1,      1,     1,    0,    60,    60,       1, {{0, 9}},                 {},    {},           {}}
};
// clang-format on

void PrintTo(const StageRow& row, std::ostream* os) { *os << row.stage; }

// Most objects any stage may store; the largest row, GameStg3012, holds exactly this many.
constexpr int kMostObjects = 25;

// Runs each test below once per row of kStages; PrintTo shows only the stage name in failure
// output.
class StageTables : public ::testing::TestWithParam<StageRow> {};

// Builds the row's stage and recomputes every summary column from the built tables, so a changed
// script shows up as the column that no longer agrees.
TEST_P(StageTables, HoldTheirSummary) {
  const StageRow& row = GetParam();
  BuiltStage built(row.stage);
  // Fatal rather than EXPECT, because every later line dereferences the built stage.
  ASSERT_TRUE(built.Made()) << row.stage << " is not among the stage makers";
  EXPECT_EQ(built->StageName(), row.stage) << "the maker's row names another class";
  EXPECT_EQ(built.Objects(), row.objects);
  // Fatal checks: the reads of EventAt(0) and EventAt(Events() - 1) below need at least one event,
  // since a count of 0 would index -1.
  ASSERT_EQ(built.Events(), row.events);
  ASSERT_GT(built.Events(), 0);

  int gifts = 0, keys = 0;
  std::vector<std::pair<int, int>> options;
  std::vector<int> texts;
  // A single pass in object index order fills options and texts in the same rising order that the
  // row lists them.
  for (int i = 0; i < built.Objects(); ++i) {
    const GameObjEnemy* enemy = built->ObjAt(i);
    ASSERT_NE(enemy, nullptr) << "object " << i;
    if (enemy->GiftRate() > 0) ++gifts;
    if (enemy->GiftRate() > 0 && enemy->GiftType() == GiftTypeCode::kAreaKey) ++keys;
    // Option() is a variant; get_if yields a pointer only when it holds an int, so text options
    // are left to the next line.
    if (const int* value = std::get_if<int>(&enemy->Option())) options.emplace_back(i, *value);
    if (std::holds_alternative<std::string>(enemy->Option())) texts.push_back(i);
  }
  EXPECT_EQ(gifts, row.gifts);
  EXPECT_EQ(keys, row.keys);
  EXPECT_EQ(options, row.options);
  EXPECT_EQ(texts, row.texts) << "the objects with a text option";

  // First and last in list order, not by step: GameStg2002's last event is due at 304, though an
  // earlier listed event is due at 305.
  EXPECT_EQ(built->EventAt(0)->StartTime(), row.firstStep);
  EXPECT_EQ(built->EventAt(built.Events() - 1)->StartTime(), row.lastStep);
  EXPECT_EQ(built.BossEvents(), row.bossEvents);

  // Two counts must agree with the row: the kit's recursive tally, and the field's table, whose
  // upper bound plus one is read as the number of entries it holds.
  EXPECT_EQ(built.Entries(), row.entries) << "objects and their launchers' enemies, recursively";
  EXPECT_EQ(built.Field().RefObjEnemyBound() + 1, row.entries)
      << "every enemy got its entry in the field's table";
}

// Checks that each event names an object stored by the stage, and gathers the events listed out of
// step order.
TEST_P(StageTables, NameAStoredObjectInEveryEventInRisingStartSteps) {
  const StageRow& row = GetParam();
  BuiltStage built(row.stage);
  ASSERT_TRUE(built.Made());
  std::vector<int> notRising;
  // Starts below every first step in the table (the lowest is 10), so event 0 is never listed.
  int previous = -1;
  for (int k = 0; k < built.Events(); ++k) {
    const GameEvent* event = built->EventAt(k);
    ASSERT_NE(event, nullptr) << "event " << k;
    EXPECT_GE(built.ObjectOf(k), 0) << "event " << k << " names no object of the stage";
    // Equal steps count as not rising: GameStg2002's events 5 and 6, both due at 35, put 6 on the
    // list.
    if (event->StartTime() <= previous) notRising.push_back(k);
    previous = event->StartTime();
  }
  // Kept: the few events listed out of step order play in list order.
  EXPECT_EQ(notRising, row.stepsNotRising);
}

// Capacity checks: kEnemyUpper is the table's upper index, so kEnemyUpper + 1 entries fill it;
// GameStg3012 takes the most entries, 31.
TEST_P(StageTables, StayWithinTheFieldsEnemyTable) {
  BuiltStage built(GetParam().stage);
  ASSERT_TRUE(built.Made());
  EXPECT_LE(built.Objects(), kMostObjects);
  EXPECT_LE(built.Entries(), GameField::kEnemyUpper + 1)
      << "objects and their launchers' enemies, recursively";
}

// The name generator turns each row into a test name such as
// EveryStage/StageTables.HoldTheirSummary/GameStg3005; gtest needs these names to be unique and
// alphanumeric, which the stage names are.
INSTANTIATE_TEST_SUITE_P(EveryStage, StageTables, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageRow>& info) {
                           return std::string(info.param.stage);
                         });

// StageMakers() must return the same stage names in the same order as kStages, scenario by
// scenario; the size is checked first so the indexed loop stays in range of both.
TEST(StageMakers, ListEveryStageScriptInScenarioOrder) {
  const auto makers = StageMakers();
  ASSERT_EQ(makers.size(), kStages.size());
  // EXPECT_STREQ compares the text of the two C strings, not their pointers.
  for (size_t i = 0; i < makers.size(); ++i) EXPECT_STREQ(makers[i].name, kStages[i].stage);
}

}  // namespace
