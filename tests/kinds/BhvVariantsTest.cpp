// Behaviour variants: each steers a real enemy (speed 2, turning at once) on
// a headless field; a table of start points and fighter places gives the
// start heading, the directions of chosen steps and the step on which the
// list ends, or that it loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameCodes.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"
#include "engine/TestKinds.h"
#include "kinds/Behaviours.h"
#include "kinds/Registry.h"

using testkinds::TestEnemy;

namespace {

struct Point {
  double x, y;
};

// Holds the fighter with its centre at c: visible, and it stays put.
void HoldFighterAt(GameObjFighter* f, Point c) {
  f->GameReset();
  f->GameActive();
  f->BaseCommand(BaseCommandCode::kHold);
  f->LockPosition(c.x - f->RefWidth() / 2, c.y - f->RefHeight() / 2);
}

struct BhvCase {
  const char* name;
  std::shared_ptr<GameBhv> (*make)();
  Point start;
  std::optional<Point> fighter;  // none: the fighter is not visible
  int initialHeading;
  std::map<int, int> dirs;  // step (from 1) -> the direction answered
  int endsOn;               // the step whose answer ends the list; 0: still looping after kLoopSteps
  int bonus;
};

constexpr int kLoopSteps = 600;

template <class T>
std::shared_ptr<GameBhv> Make() {
  return std::make_shared<T>();
}

std::ostream& operator<<(std::ostream& os, const BhvCase& c) { return os << c.name; }

class BhvVariant : public ::testing::TestWithParam<BhvCase> {
 protected:
  void SetUp() override { hf.Start(); }
  HeadlessField hf;
};

TEST_P(BhvVariant, StartsTurnsAndEndsAsItsRowSays) {
  const BhvCase& c = GetParam();
  GameField& field = hf.Field();
  if (c.fighter) HoldFighterAt(field.RefObjFighter(), *c.fighter);
  ASSERT_EQ(field.RefObjFighter()->IsFighterVisible(), c.fighter.has_value());

  auto bhv = c.make();
  bhv->GameSetup(&field);
  bhv->SetOffset(c.start.x, c.start.y);
  auto enemy = std::make_shared<TestEnemy>(testkinds::TestEnemySpec{.speed = 2.0});
  enemy->GameSetup(&field);
  enemy->SetBihavior(bhv);
  enemy->GameReset();
  enemy->GameActive();
  EXPECT_DOUBLE_EQ(enemy->RefCenterX(), c.start.x) << "starts on the placement point";
  EXPECT_DOUBLE_EQ(enemy->RefCenterY(), c.start.y);
  EXPECT_EQ(enemy->SpeedD(), c.initialHeading);
  EXPECT_EQ(bhv->RefScore(), c.bonus);

  int endedOn = 0;
  for (int step = 1; step <= kLoopSteps && endedOn == 0; ++step) {
    enemy->GameStep();
    ASSERT_EQ(enemy->Status(), GameObjEnemy::kSteered) << "step " << step;
    if (auto d = c.dirs.find(step); d != c.dirs.end()) {
      EXPECT_EQ(enemy->SpeedD(), d->second) << "step " << step;
    }
    if (bhv->CurrentIndex() > bhv->ActionUpperBound()) endedOn = step;
    enemy->GameMove();
  }
  EXPECT_EQ(endedOn, c.endsOn);
  if (endedOn > 0) {
    const int heading = enemy->SpeedD();
    enemy->GameStep();
    EXPECT_EQ(enemy->Status(), GameObjEnemy::kFreeFlight) << "the step after the end answers -1";
    EXPECT_EQ(enemy->SpeedD(), heading) << "and the enemy keeps its last heading";
  }
}

// Expected values worked out by hand from the rows: the enemy moves 2 pixels
// a step along its heading and an end test reads its whole-pixel centre.
const BhvCase kCases[] = {
    // Straight runs: within 10 pixels of the point, inclusive.
    {"DownFrom200x40", &Make<GameBhvDown>, {200, 40}, {}, 16, {{1, 16}, {51, 16}}, 51, 0},
    {"Right", &Make<GameBhvRight>, {100, 100}, {}, 8, {{1, 8}, {51, 8}}, 51, 0},
    {"Left", &Make<GameBhvLeft>, {300, 100}, {}, 24, {{1, 24}}, 51, 0},
    {"Up", &Make<GameBhvUp>, {200, 250}, {}, 0, {{1, 0}}, 51, 0},
    {"DownRight", &Make<GameBhvDownRight>, {100, 100}, {}, 12, {{1, 12}, {53, 12}}, 53, 0},
    {"DownLeft", &Make<GameBhvDownLeft>, {300, 100}, {}, 20, {{1, 20}}, 53, 0},
    {"UpRight", &Make<GameBhvUpRight>, {100, 250}, {}, 4, {{1, 4}}, 53, 0},
    {"UpLeft", &Make<GameBhvUpLeft>, {300, 250}, {}, 28, {{1, 28}}, 53, 0},
    // Chases of the fighter 100 pixels below.
    {"ChaseSToFivePixels", &Make<GameBhvChaseS>, {200, 100}, Point{200, 200}, 16, {{1, 16}, {49, 16}}, 49, 1},
    {"ChaseSUnseenAimsUpAndWaits", &Make<GameBhvChaseS>, {200, 200}, {}, 0, {{1, 0}, {100, 0}}, 0, 1},
    {"ChaseLInFifteenOutFifty",
     &Make<GameBhvChaseL>,
     {200, 100},
     Point{200, 200},
     16,
     {{44, 16}, {45, 0}, {64, 0}, {65, 16}},
     0,
     1},
    {"Chase100",
     &Make<GameBhvChase100>,
     {200, 50},
     Point{200, 200},
     16,
     {{26, 16}, {27, 0}, {53, 0}, {54, 16}},
     0,
     2},
    {"Chase200",
     &Make<GameBhvChase200>,
     {200, 0},
     Point{200, 250},
     16,
     {{26, 16}, {27, 0}, {33, 0}, {34, 16}},
     0,
     3},
    {"ChaseAwayInToHundredOutToTwoHundred",
     &Make<GameBhvChaseAway>,
     {200, 50},
     Point{200, 200},
     16,
     {{26, 16}, {27, 0}, {78, 0}},
     78,
     3},
    {"ChaseAwayFromLeft",
     &Make<GameBhvChaseAway>,
     {0, 200},
     Point{200, 200},
     8,
     {{1, 8}, {51, 8}, {52, 24}},
     103,
     3},
    // A diagonal leg, then the chase loop (never back to the leg).
    {"DownRightChaseL", &Make<GameBhvDownRightChaseL>, {100, 50}, Point{300, 250}, 12, {{1, 12}}, 0, 1},
    {"DownLeftChaseL", &Make<GameBhvDownLeftChaseL>, {300, 50}, Point{100, 250}, 20, {{1, 20}}, 0, 1},
    {"UpRightChaseL", &Make<GameBhvUpRightChaseL>, {100, 250}, Point{300, 50}, 4, {{1, 4}}, 0, 1},
    {"UpLeftChaseL", &Make<GameBhvUpLeftChaseL>, {300, 250}, Point{100, 50}, 28, {{1, 28}}, 0, 1},
    // The area boss's loops.
    {"Boss1LowerLeftThenUpperLeft",
     &Make<GameBhvBoss1>,
     {200, 100},
     {},
     20,
     {{1, 20}, {17, 20}, {18, 31}},
     0,
     0},
    {"Boss2DownThenLeft", &Make<GameBhvBoss2>, {200, 100}, {}, 16, {{11, 16}, {12, 27}}, 0, 0},
    {"Boss3RightThenLeft",
     &Make<GameBhvBoss3>,
     {200, 100},
     {},
     8,
     {{11, 8}, {12, 24}, {33, 24}, {34, 8}},
     0,
     0},
    // Projectile aim: three answers at most, fewer within 5 pixels.
    {"AimEndsOnItsThirdStep", &Make<GameBhvAim>, {200, 100}, Point{200, 200}, 16, {{1, 16}, {3, 16}}, 3, 2},
    {"AimWithinFivePixelsEndsAtOnce", &Make<GameBhvAim>, {200, 197}, Point{200, 200}, 16, {{1, 16}}, 1, 2},
    {"AimUnseenGoesUpAndStillEnds", &Make<GameBhvAim>, {200, 100}, {}, 0, {{1, 0}, {3, 0}}, 3, 2},
    // A leg of 80 pixels, then the chase loop.
    {"DownChaseL", &Make<GameBhvDownChaseL>, {200, 20}, Point{200, 250}, 16, {{36, 16}, {37, 16}}, 0, 1},
    {"RightChaseL", &Make<GameBhvRightChaseL>, {100, 100}, Point{172, 250}, 8, {{36, 8}, {37, 16}}, 0, 1},
    {"LeftChaseL", &Make<GameBhvLeftChaseL>, {300, 100}, Point{228, 250}, 24, {{36, 24}, {37, 16}}, 0, 1},
    {"UpChaseL", &Make<GameBhvUpChaseL>, {200, 250}, Point{100, 178}, 0, {{36, 0}, {37, 24}}, 0, 1},
    // Orbits: the first point is beside the fighter, whatever the start.
    {"RoundR100FighterToTheLeft",
     &Make<GameBhvRoundR100>,
     {350, 150},
     Point{200, 150},
     8,
     {{1, 24}, {11, 24}, {12, 19}},
     0,
     2},
    {"RoundL100", &Make<GameBhvRoundL100>, {50, 150}, Point{200, 150}, 24, {{1, 8}, {11, 8}, {12, 13}}, 0, 2},
    // Shuttles.
    {"Down150Stay",
     &Make<GameBhvDown150Stay>,
     {200, 20},
     {},
     16,
     {{81, 16}, {82, 0}, {93, 0}, {94, 16}},
     0,
     0},
    {"Right100Stay", &Make<GameBhvRight100Stay>, {100, 100}, {}, 8, {{1, 8}}, 0, 0},
    {"Left100Stay", &Make<GameBhvLeft100Stay>, {300, 100}, {}, 24, {{1, 24}}, 0, 0},
    // A short leg below, then the chase loop.
    {"Down2RightChaseL", &Make<GameBhvDown2RightChaseL>, {200, 50}, Point{200, 250}, 13, {{1, 13}}, 0, 1},
    {"Down2LeftChaseL", &Make<GameBhvDown2LeftChaseL>, {200, 50}, Point{200, 250}, 19, {{1, 19}}, 0, 1},
    // One leg up to the side, then free flight.
    {"Up2Right", &Make<GameBhvUp2Right>, {200, 200}, {}, 3, {{1, 3}, {7, 2}, {8, 3}}, 17, 0},
    {"Up2Left", &Make<GameBhvUp2Left>, {200, 200}, {}, 29, {{1, 29}, {7, 30}, {8, 29}}, 17, 0},
    {"BossSBowTie", &Make<GameBhvBossS>, {200, 100}, {}, 20, {{10, 20}, {11, 31}}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, BhvVariant, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BhvVariants, EveryVariantIsInTheRegistryOnceAndSetsUpWithoutAField) {
  const auto makers = BehaviourMakers();
  ASSERT_EQ(makers.size(), 35u);
  std::vector<std::string> names;
  for (const auto& m : makers) {
    names.emplace_back(m.name);
    auto b = m.make();
    b->GameSetup(nullptr);
    EXPECT_GE(b->ActionUpperBound(), 0) << m.name;
    EXPECT_DOUBLE_EQ(b->RefInitialPosX(), 0.0) << m.name;
    EXPECT_DOUBLE_EQ(b->RefInitialPosY(), 0.0) << m.name;
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name appears twice";
}

TEST(BhvVariants, ALaunchStartsThePathAfreshWithItsBonus) {
  HeadlessField hf;
  hf.Start();
  HoldFighterAt(hf.Field().RefObjFighter(), {200, 200});
  GameBhvChaseL bhv;
  bhv.GameSetup(&hf.Field());
  bhv.SetOffset(200, 180);
  bhv.GameStep(200, 180);
  EXPECT_EQ(bhv.CurrentIndex(), 0) << "20 pixels off: still approaching";
  bhv.GameStep(200, 188);
  EXPECT_EQ(bhv.CurrentIndex(), 1) << "12 pixels off: fleeing";
  bhv.GameReset();
  EXPECT_EQ(bhv.CurrentIndex(), 0);
  EXPECT_EQ(bhv.ActionAt(0)->StepCount(), 0);
  EXPECT_EQ(bhv.RefScore(), 1);
}

}  // namespace
