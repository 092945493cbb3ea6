// The picture cells the kinds show step by step on an emptied field: the
// animated columns with their cycles, the block's late second cell, the rows
// that follow the heading (missile, ray, fire) and the area boss's parts.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/FixtureKit.h"
#include "engine/GameField.h"
#include "engine/Numeric.h"
#include "engine/Replay.h"
#include "engine/TestKinds.h"
#include "kinds/Kinds.h"

namespace {

// A kind with its heading in the test's hand.
template <class Kind>
class Probe : public Kind {
 public:
  void SetHeading(int d) { this->CurrentSpeedD = d; }
};

// Ends at once: the enemy flies free on its initial heading.
inline constexpr GameBhvRow kNoPath{.initialSpeedD = kEast};
class TestBhvNoPath : public testkinds::TestBhv {
 public:
  TestBhvNoPath() : TestBhv(kNoPath) {}
};

// Far to the right of the start, heading down: the enemy turns toward kEast.
inline constexpr GameBhvRow kTurnRight{.initialSpeedD = kSouth,
                                       .actions = {{{.type = kFixed, .x = 300, .y = 0}}}};
class TestBhvTurnRight : public testkinds::TestBhv {
 public:
  TestBhvTurnRight() : TestBhv(kTurnRight) {}
};

class KindCells : public fixturekit::EmptyFieldTest {
 protected:
  // Set up, placed at (200, 150), reset and put into play, as a stage event does.
  template <class Kind, class Bhv = testkinds::TestBhvHover>
  std::shared_ptr<Kind> Launch() {
    auto kind = std::make_shared<Kind>();
    SetUpEnemy(kind.get(), &hf.Field(), std::make_shared<Bhv>(), nullptr, {});
    kind->RefBihavior()->SetOffset(200, 150);
    kind->GameReset();
    kind->GameActive();
    return kind;
  }
};

// One animated kind: its cycle and the steps each cell is shown, as its
// class gives them, and the row it keeps.
struct CycleCase {
  const char* name;
  std::shared_ptr<GameObjEnemy> (*make)();
  int cycle;
  int stepsPerCell;
  int row;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
  *os << c.name << " (cycle " << c.cycle << ", " << c.stepsPerCell << " steps a cell)";
}

template <class T>
std::shared_ptr<GameObjEnemy> Make() {
  return std::make_shared<T>();
}

// clang-format off
const CycleCase kCycles[] = {
  // kind                                              cycle  steps a cell  row
  {"GameObjWheel",     &Make<GameObjWheel>,              4,     1,          0},
  {"GameObjStealth",   &Make<GameObjStealth>,            4,     1,          0},
  {"GameObjBigWheel",  &Make<GameObjBigWheel>,           8,     1,          0},
  {"GameObjWallR",     &Make<GameObjWallR>,              8,     1,          0},
  {"GameObjWallL",     &Make<GameObjWallL>,              8,     1,          1},
  {"GameObjAxeR",      &Make<GameObjAxeR>,              32,     1,          0},
  {"GameObjAxeL",      &Make<GameObjAxeL>,              32,     1,          1},
  {"GameObjHammer",    &Make<GameObjHammer>,            32,     1,          0},
  {"GameObjFace",      &Make<GameObjFace>,              32,     4,          0},
  {"GameObjVortex",    &Make<GameObjVortex>,             8,     2,          0},
  {"GameObjLight",     &Make<GameObjLight>,             16,     2,          0},
  {"GameObjTiger",     &Make<GameObjTiger>,             16,     2,          0},
  {"GameObjBall",      &Make<GameObjBall>,              16,     4,          0},
  {"GameObjHeavy",     &Make<GameObjHeavy>,             32,     2,          0},
  {"GameObjTriangle",  &Make<GameObjTriangle>,           8,     1,          0},
  {"GameObjBigBoss2",  &Make<GameObjBigBoss2>,           8,     1,          0},
  {"GameObjBigBoss3",  &Make<GameObjBigBoss3>,           8,     2,          0},
};
// clang-format on

using AnimatedKindCycle = fixturekit::EmptyFieldTestOf<::testing::TestWithParam<CycleCase>>;

TEST_P(AnimatedKindCycle, ShowsFrameOfPhaseOneFirstAndCyclesItsColumns) {
  const CycleCase& c = GetParam();
  std::shared_ptr<GameObjEnemy> kind = c.make();
  SetUpEnemy(kind.get(), &hf.Field(), std::make_shared<testkinds::TestBhvHover>(), nullptr, {});
  kind->GameReset();
  EXPECT_EQ(kind->PictIndexX(), 0) << "column 0 at reset";
  kind->GameActive();
  for (int step = 1; step <= 2 * c.cycle + 1; ++step) {
    kind->GameStep();
    // After step k the counter stands at k mod cycle.
    EXPECT_EQ(kind->PictIndexX(), (step % c.cycle) / c.stepsPerCell) << "step " << step;
    EXPECT_EQ(kind->PictIndexY(), c.row) << "step " << step;
  }
  kind->GameReset();
  kind->GameActive();
  kind->GameStep();
  EXPECT_EQ(kind->PictIndexX(), 1 / c.stepsPerCell) << "a reset restarts the counter";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnimatedKindCycle, ::testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindCells, TheBlockShowsItsSecondCellOnTheLastTwoOfEvery32Steps) {
  auto block = Launch<GameObjBlock>();
  std::vector<int> second;
  for (int step = 1; step <= 64; ++step) {
    block->GameStep();
    if (block->PictIndexX() == 1) second.push_back(step);
  }
  EXPECT_EQ(second, (std::vector<int>{30, 31, 62, 63}));
}

TEST_F(KindCells, TheMissileCyclesFourFramesOfTwoStepsInTheRowOfItsHeading) {
  auto missile = Launch<GameObjMissile, TestBhvTurnRight>();
  std::vector<int> columns;
  std::vector<int> headings;
  for (int step = 1; step <= 8; ++step) {
    missile->GameStep();
    columns.push_back(missile->PictIndexX());
    headings.push_back(missile->SpeedD());
    EXPECT_EQ(missile->PictIndexY(), missile->SpeedD()) << "step " << step;
  }
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0}));
  EXPECT_EQ(headings, (std::vector<int>{15, 15, 14, 14, 13, 13, 12, 12})) << "turning every second step";

  auto free = Launch<Probe<GameObjMissile>, TestBhvNoPath>();
  free->GameStep();
  ASSERT_EQ(free->Status(), GameObjEnemy::kFreeFlight);
  free->SetHeading(27);
  free->GameStep();
  EXPECT_EQ(free->PictIndexY(), 27) << "also in free flight";
}

TEST_F(KindCells, TheRayShowsColumnZeroInTheRowOfItsHeading) {
  auto ray = Launch<GameObjRay, TestBhvTurnRight>();
  for (int step = 1; step <= 7; ++step) {
    ray->GameStep();
    EXPECT_EQ(ray->PictIndexX(), 0);
    EXPECT_EQ(ray->PictIndexY(), ray->SpeedD()) << "step " << step;
  }
  EXPECT_EQ(ray->SpeedD(), 13) << "one turn every third step: on steps 1, 4 and 7";
}

TEST_F(KindCells, TheFireShowsItsHeadingInSixteenRowsKeepingTheRowOnATie) {
  auto fire = Launch<Probe<GameObjFire>, TestBhvNoPath>();
  struct Case {
    int heading;
    int row;
  };
  // In order: each row is the previous row of the next step.
  const Case cases[] = {
      {8, 4}, {10, 5}, {9, 4}, {31, 0}, {30, 15}, {31, 15}, {1, 0}, {17, 9}, {16, 8}, {17, 8},
  };
  for (const Case& c : cases) {
    fire->SetHeading(c.heading);
    fire->GameStep();
    EXPECT_EQ(fire->PictIndexY(), c.row) << "heading " << c.heading;
    EXPECT_EQ(fire->PictIndexX(), 0);
  }
}

}  // namespace
