// A game whose scenario sets up no stage allocates nothing in any of its
// steps: every picture the field paints is read and converted before the first
// step, the sheets when their objects are set up, the dimming mask with the
// off-screen picture. The program's operator new counts while a step runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "FieldTestKit.h"
#include "engine/GameScenario.h"
#include "engine/Replay.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace fieldtest;

TEST(FieldAllocation, AGameWithoutStagesAllocatesInNoStepFromItsStartToTheSelectorPage) {
  // A scenario without stages ends at once; the base launches the fighter,
  // fetches it 300 steps later with its tractor beam and ends the game as a
  // clear: every screen and every object of play is painted on the way.
  RegisterScenarioFactory([](int, GameField* field) {
    auto s = std::make_shared<GameScenario>();
    s->Constructor(field);
    return s;
  });
  {
    HeadlessField run;
    GameField& f = run.Field();
    run.Start();
    ASSERT_TRUE(run.StepUntil([&] { return f.IsGameReady(); }, 100));
    f.GameCommand(11);
    run.Step();  // the selector page: its own pictures are its first paint's business
    f.GameStart();

    std::vector<std::string> allocating;
    bool ended = false;
    for (int step = 0; step < 2000 && !(ended && f.Phase() == 1); ++step) {
      const int phase = f.Phase();
      const long long before = gAllocations.load();
      gCounting = true;
      run.Step();
      gCounting = false;
      if (gAllocations.load() != before) {
        allocating.push_back("phase " + std::to_string(phase) + " -> " + std::to_string(f.Phase()));
      }
      ended = ended || f.IsEndRequested();
    }
    EXPECT_TRUE(ended && f.Phase() == 1) << "the game ran to its tear-down";
    EXPECT_EQ(f.RefEndStatus(), 3);
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " steps allocated, the first "
                                    << (allocating.empty() ? std::string() : allocating.front());
  }
  RegisterScenarioFactory({});
}

}  // namespace
