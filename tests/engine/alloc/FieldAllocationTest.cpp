// A game whose scenario sets up no stage allocates nothing in any of its
// steps: every picture the field paints is read and converted before the first
// step, the sheets when their objects are set up, the dimming mask with the
// off-screen picture. Allocations are counted around each step; this is a
// program of its own so that the other engine tests keep the
// sanitizers' own new/delete checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CountingNew.h"
#include "engine/GameCodes.h"
#include "engine/GameScenario.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"
#include "support/App.h"

namespace {

// Runs one step with the counter on; answers whether it allocated.
bool StepAllocates(HeadlessField& run) {
  const long long before = counting_new::Count();
  run.Step();
  return counting_new::Count() != before;
}

TEST(FieldAllocation, NoStepFromTheStartUpWaitThroughAGameWithoutStagesToTheSelectorAllocates) {
  // A scenario without stages ends at once; the base launches the fighter,
  // fetches it 300 steps later with its tractor beam and ends the game as a
  // clear: every screen, the selector page and every object of play are
  // painted on the way.
  RegisterScenarioFactory([](int, GameField* field) {
    auto s = std::make_shared<GameScenario>();
    s->Constructor(field);
    return s;
  });
  App();  // the application object exists from start-up in the program
  {
    HeadlessField run;
    GameField& f = run.Field();
    run.Start();
    std::vector<std::string> allocating;
    auto stepCounted = [&] {
      const int phase = f.Phase();
      const int sub = f.SubPhase();
      if (StepAllocates(run)) {
        allocating.push_back("phase " + std::to_string(phase) + "." + std::to_string(sub) + " -> " +
                             std::to_string(f.Phase()) + "." + std::to_string(f.SubPhase()));
      }
    };
    // The start-up wait, the title sliding in, the story page.
    for (int step = 0;
         step < 400 && !(f.Phase() == GamePhaseCode::kTitle && f.SubPhase() == TitleSubPhaseCode::kOpening);
         ++step)
      stepCounted();
    ASSERT_EQ(f.Phase(), GamePhaseCode::kTitle);
    f.GameCommand(GameCommandCode::kRight);
    stepCounted();  // the selector page's first paint
    f.GameStart();

    bool ended = false;
    for (int step = 0; step < 2000 && !(ended && f.Phase() == GamePhaseCode::kTitle); ++step) {
      stepCounted();
      ended = ended || f.IsEndRequested();
    }
    EXPECT_TRUE(ended && f.Phase() == GamePhaseCode::kTitle) << "the game ran to its tear-down";
    EXPECT_EQ(f.RefEndStatus(), EndStatusCode::kGameClear);
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " steps allocated, the first "
                                    << (allocating.empty() ? std::string() : allocating.front());
  }
  RegisterScenarioFactory({});
}

}  // namespace
