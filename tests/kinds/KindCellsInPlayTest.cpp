// The cells the plain kinds show step by step from their launch in play, the
// zigzag's speed cycle, the escorts' spin by option, and the check point's
// key.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KindPlayKit.h"
#include "engine/GameCodes.h"
#include "engine/GameObjGift.h"
#include "kinds/Kinds.h"

using kindplay::kGo;
using kindplay::KindPlay;
using kindplay::ScriptStage;

namespace {

// Each object's cells on its first `steps` steps in play (its launch first).
std::vector<std::vector<int>> Cells(KindPlay& play, int objects, int steps,
                                    const std::function<int(GameObjEnemy&)>& cell) {
  // One list per object index, filled only on the steps where that object is active and only until
  // it holds `steps` cells, so its first entry is the cell shown on the step of its launch.
  std::vector<std::vector<int>> seen(objects);
  // The step limit covers the events due at kGo, one step for each launch, the steps to be
  // recorded, and a margin of five. StepUntil's result is not checked, so if the limit runs out
  // first, some lists come back short and the callers' comparisons fail on their length.
  play.StepUntil(
      [&] {
        bool done = true;
        for (int i = 0; i < objects; ++i) {
          GameObjEnemy* e = play.Stage()->ObjAt(i);
          if (e->IsObjActive() && static_cast<int>(seen[i].size()) < steps) seen[i].push_back(cell(*e));
          // The predicate turns true only once every object has exactly `steps` cells; an object
          // that is never launched keeps it false until the limit.
          done = done && static_cast<int>(seen[i].size()) == steps;
        }
        return done;
      },
      kGo + objects + steps + 5);
  return seen;
}

int Column(GameObjEnemy& e) { return e.PictIndexX(); }
int Row(GameObjEnemy& e) { return e.PictIndexY(); }

// The expected lists start with the launch cell. The pentagon and the crasher show 1 there, not 0,
// so their counters have already moved once on the step of the launch.
TEST(PlainKindCells, ShowTheirCellsStepByStepFromTheLaunch) {
  // Each stage event launches one object; at most one starts per step.
  KindPlay play([](ScriptStage& s) {
    s.Objects({{0, New<GameObjCheckPoint>, New<GameBhvDown>},
               {1, New<GameObjPentagon>, New<GameBhvDown>},
               {2, New<GameObjCross>, New<GameBhvDown>},
               {3, New<GameObjCrasher>, New<GameBhvDown>},
               {4, New<GameObjZigzag>, New<GameBhvDown>}});
    // Each event is {step, object index, centre x, centre y}. All five share step kGo, and the
    // objects start on successive steps.
    s.Events({{kGo, 0, 40, 20}, {kGo, 1, 120, 20}, {kGo, 2, 200, 20}, {kGo, 3, 280, 20}, {kGo, 4, 360, 20}});
  });
  ASSERT_TRUE(play.Start(200, 150));
  const auto seen = Cells(play, 5, 17, Column);
  // The check point shows column 0 for eleven steps and column 1 for the next four, then returns
  // to 0.
  EXPECT_EQ(seen[0], (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0}))
      << "GameObjCheckPoint";
  EXPECT_EQ(seen[1], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1}))
      << "GameObjPentagon";
  // The cross counts down from 5 to 0, then up to 6, then back down, turning at both ends of its
  // seven columns.
  EXPECT_EQ(seen[2], (std::vector<int>{5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1})) << "GameObjCross";
  EXPECT_EQ(seen[3], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1}))
      << "GameObjCrasher";
  EXPECT_EQ(seen[4], std::vector<int>(17, 0)) << "GameObjZigzag starts on its fast cell";
}

// Both sharps are expected at row 12. The messages name headings 12 and 28, which are 16 apart, so
// the two opposite headings share a row.
TEST(PlainKindCells, ShowTheirHeadingAsTheirRowTheSharpOneRowForTwoOppositeHeadings) {
  KindPlay play([](ScriptStage& s) {
    s.Objects({{0, New<GameObjRunner>, New<GameBhvDownRight>},
               {1, New<GameObjHarf>, New<GameBhvDownRight>},
               {2, New<GameObjTrident>, New<GameBhvDownRight>},
               {3, New<GameObjSharp>, New<GameBhvDownRight>},
               {4, New<GameObjSharp>, New<GameBhvUpLeft>},
               {5, New<GameObjZigzag>, New<GameBhvDownRight>}});
    s.Events({{kGo, 0, 40, 40},
              {kGo, 1, 100, 40},
              {kGo, 2, 160, 40},
              {kGo, 3, 220, 40},
              {kGo, 4, 280, 250},
              {kGo, 5, 340, 40}});
  });
  ASSERT_TRUE(play.Start(200, 150));
  // A single step each, so only the row of the launch cell is checked.
  const auto rows = Cells(play, 6, 1, Row);
  EXPECT_EQ(rows[0][0], 12) << "GameObjRunner";
  EXPECT_EQ(rows[1][0], 12) << "GameObjHarf";
  EXPECT_EQ(rows[2][0], 12) << "GameObjTrident";
  EXPECT_EQ(rows[3][0], 12) << "GameObjSharp heading 12";
  EXPECT_EQ(rows[4][0], 12) << "GameObjSharp heading 28";
  EXPECT_EQ(rows[5][0], 12) << "GameObjZigzag";
}

TEST(PlainKindCells, TheZigzagRuns30FastStepsOnAHeldHeadingThen15SlowTurningOnes) {
  KindPlay play([](ScriptStage& s) {
    s.Objects({{0, New<GameObjZigzag>, New<GameBhvChaseL>}});
    s.Events({{kGo, 0, 200, 40}});
  });
  ASSERT_TRUE(play.Start(200, 200));
  auto& zigzag = play.Obj<GameObjZigzag>(0);
  // This stops on the launch step. The speed read next is step 1, so from here on step k's speed
  // lands in speeds[k - 1].
  ASSERT_TRUE(play.StepUntilActive(zigzag));
  std::vector<double> speeds;
  std::vector<int> turns;  // the steps on which the heading changed
  speeds.push_back(zigzag.SpeedR());
  // Steps 2 to 91 make two full 45-step cycles, steps 1–45 and 46–90, plus step 91, which opens a
  // third cycle.
  for (int k = 2; k <= 91; ++k) {
    // The fighter circles far round it, so its path always asks for a turn.
    const double a = k * 0.3;
    // The pin point moves 0.3 radians a step on a circle of radius 120 around the zigzag's centre.
    // The minus on y puts angle 0 straight above, since the screen's y grows downward. The heading
    // is read before the step, so a change is caught on the step that makes it.
    play.PinFighter(zigzag.RefCenterX() + 120 * std::sin(a), zigzag.RefCenterY() - 120 * std::cos(a));
    const int heading = zigzag.SpeedD();
    play.Step();
    speeds.push_back(zigzag.SpeedR());
    if (zigzag.SpeedD() != heading) turns.push_back(k);
    EXPECT_EQ(zigzag.PictIndexX(), zigzag.SpeedR() < 1 ? 1 : 0) << "the slow cell while slow, step " << k;
  }
  for (int k = 1; k <= 91; ++k) {
    // Phases 0 to 29 are the 30 fast steps at 3.2, and phases 30 to 44 are the 15 slow steps at
    // 0.5. For example, step 31 has phase 30 and speed 0.5, while step 46 has phase 0 and speed
    // 3.2 again.
    const int phase = (k - 1) % 45;
    EXPECT_DOUBLE_EQ(speeds[k - 1], phase > 29 ? 0.5 : 3.2) << "step " << k;
  }
  for (int k : turns) {
    const int phase = (k - 1) % 45;
    // Turns are allowed on phases 31 to 44 or on phase 0. Phase 30, the first slow step, keeps the
    // heading held since the fast run.
    EXPECT_TRUE(phase > 30 || phase == 0) << "a turn on step " << k << ", phase " << phase;
  }
  // 30 steps may hold a turn: 14 slow phases in each of the two cycles, plus phase 0 on steps 46
  // and 91. At least 20 of them must show a turn.
  EXPECT_GE(turns.size(), 20u) << "it turns in its slow phases";
}

TEST(SuperEscorts, SpinBackwardOnlyForTheOptionL) {
  KindPlay play([](ScriptStage& s) {
    // The option is absent, the text "R", the text "L" or the integer 7. The last two objects are
    // the other escort kind, with "L" and "R".
    s.Objects({{0, New<GameObjSuperMinion>, New<GameBhvDown>},
               {1, New<GameObjSuperMinion>, New<GameBhvDown>, nullptr, Text("R")},
               {2, New<GameObjSuperMinion>, New<GameBhvDown>, nullptr, Text("L")},
               {3, New<GameObjSuperMinion>, New<GameBhvDown>, nullptr, 7},
               {4, New<GameObjSuperStelth>, New<GameBhvDown>, nullptr, Text("L")},
               {5, New<GameObjSuperStelth>, New<GameBhvDown>, nullptr, Text("R")}});
    s.Events({{kGo, 0, 40, 20},
              {kGo, 1, 100, 20},
              {kGo, 2, 160, 20},
              {kGo, 3, 220, 20},
              {kGo, 4, 280, 20},
              {kGo, 5, 340, 20}});
  });
  ASSERT_TRUE(play.Start(200, 200));
  const auto seen = Cells(play, 6, 6, Column);
  const std::vector<int> normal = {1, 2, 3, 0, 1, 2};
  // Each reversed cell is 3 minus the normal one (1→2, 2→1, 3→0, 0→3), so "L" runs the four
  // columns the other way.
  const std::vector<int> reversed = {2, 1, 0, 3, 2, 1};
  EXPECT_EQ(seen[0], normal) << "no option";
  EXPECT_EQ(seen[1], normal) << "\"R\"";
  EXPECT_EQ(seen[2], reversed) << "\"L\"";
  EXPECT_EQ(seen[3], normal) << "a number";
  EXPECT_EQ(seen[4], reversed) << "a diver with \"L\"";
  EXPECT_EQ(seen[5], normal) << "a diver with \"R\"";
}

TEST(PlainKindCells, TheCheckPointWithItsStagesKeyGiftAlwaysDropsTheKey) {
  KindPlay play([](ScriptStage& s) {
    // A gift of the area key at rate 100, no gunner and an empty option.
    s.Objects({{0, New<GameObjCheckPoint>, New<GameBhvDown>, nullptr, {}, Gift(GiftType::kAreaKey, 100)}});
    s.Events({{kGo, 0, 200, 40}});
  });
  // The fighter is pinned well to the left of the point's launch centre (200, 40).
  ASSERT_TRUE(play.Start(60, 200));
  auto& point = play.Obj<GameObjCheckPoint>(0);
  ASSERT_TRUE(play.StepUntilActive(point));
  play.Step(3);
  const int before = play.Score();
  // The hit is far above the check point's life of 50 in the kind table, so this one hit destroys
  // it.
  point.GameHit(100000);
  // The score gained equals the check point's table score of 100.
  EXPECT_EQ(play.Score() - before, 100);
  ASSERT_TRUE(play.Field().RefObjGift()->IsObjActive());
  // The dropped gift is the field's one gift object, and its type must be the area key.
  EXPECT_EQ(play.Field().RefObjGift()->RefType(), GiftTypeCode::kAreaKey);
}

}  // namespace
