// Every area of the game (the test area too) played headless by the shielded
// pilot at the normal difficulty. Per stage: the field's step with its
// painting, timed step by step (median and 99th percentile), and the heap
// allocations made inside the steps that set up no stage (a replaced
// operator new counts them around the field's step only, not the pilot's
// work). Aim: the worst stage's 99th percentile at or under 0.25 ms on one
// core (run it pinned, e.g. `taskset -c 2 bench_areas`), no allocation
// outside set-up steps. A per-stage table is printed after each area, and
// the worst stage at the end; a step that allocates names the enemy kinds
// in play.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AreaRun.h"
#include "common/CountingNew.h"
#include "engine/GameCodes.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameScenario.h"
#include "engine/GameStg.h"
#include "engine/ScenarioRegistry.h"
#include "engine/TypeName.h"
#include "stages/Stages.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

// Set while a counted step runs: in gdb, `break operator new(unsigned long)
// if gWatch` shows what allocates.
volatile bool gWatch = false;
namespace {

constexpr std::uint64_t kSeed = 1;
constexpr int kLevel = DifficultyLevelCode::kNormal;

struct StageFigures {
  std::string name;
  std::vector<double> micros;      // every step of the stage: the stepping thread's processor time
  std::vector<double> wallMicros;  // the same steps by the wall clock
  long long allocations = 0;       // in steps that set up no stage
  int allocatingSteps = 0;
  std::set<std::string> kindsWhenAllocating;
  double median = 0, p99 = 0, worst = 0;
  double wallMedian = 0, wallP99 = 0;
};

// The processor time of this thread: a step's own cost even when other
// programs share the core.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Worst {
  std::string stage;
  double p99 = 0;
  double median = 0;
  long long allocations = 0;
  std::vector<std::string> allocatingStages;
} gWorst;

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

// The real queue of the sound players, flushed after every step as the
// window does, but silent: playing sounds would start the audio backend's
// threads beside the timed steps.
class SilentPlayer : public SoundPlayer {
 public:
  void Play(const SoundPtr&) override {}
  void PlayQueue() override {
    for (int i = 0; i <= SoundQueueBound; ++i) SoundQueue[i].reset();
    SoundQueueBound = -1;
  }
};

class ScopedSilentPlayers {
 public:
  ScopedSilentPlayers() : main_(App()->ItsSoundPlayer), debug_(App()->ItsDebugSoundPlayer) {
    App()->ItsSoundPlayer = std::make_shared<SilentPlayer>();
    App()->ItsDebugSoundPlayer = std::make_shared<SilentPlayer>();
  }
  ~ScopedSilentPlayers() {
    App()->ItsSoundPlayer = main_;
    App()->ItsDebugSoundPlayer = debug_;
  }
  ScopedSilentPlayers(const ScopedSilentPlayers&) = delete;
  ScopedSilentPlayers& operator=(const ScopedSilentPlayers&) = delete;

 private:
  std::shared_ptr<SoundPlayer> main_, debug_;
};

QGuiApplication& Gui() {
  static int argc = 1;
  static char name[] = "bench_areas";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

void BM_Area(benchmark::State& state) {
  Gui();
  const int area = static_cast<int>(state.range(0));
  RegisterGameScenarios();
  std::map<int, StageFigures> stages;
  AreaResult result;
  for (auto _ : state) {
    stages.clear();
    ScopedSilentPlayers sounds;
    AreaRun run(kSeed, true, false);
    run.stepper = [&stages](HeadlessField& h) {
      GameField& f = h.Field();
      GameScenario* scenario = f.Phase() == GamePhaseCode::kPlaying ? f.RefGameScenario() : nullptr;
      const int index = scenario != nullptr ? scenario->StageIndex() : -1;
      GameStg* stage = scenario != nullptr ? scenario->StageAt(index) : nullptr;
      // A stage's first two steps reset it and build its tables and enemies.
      const bool setUp =
          stage == nullptr || stage->EventIndex() < 0 || scenario->StageState() == GameScenario::kStageStart;

      gWatch = !setUp;
      const long long before = counting_new::Count();
      const double c0 = ThreadMicros();
      const auto t0 = std::chrono::steady_clock::now();
      h.Step();
      const auto t1 = std::chrono::steady_clock::now();
      const double c1 = ThreadMicros();
      const long long allocated = counting_new::Count() - before;
      gWatch = false;

      App()->ItsSoundPlayer->PlayQueue();
      App()->ItsDebugSoundPlayer->PlayQueue();
      if (stage == nullptr) return;
      StageFigures& s = stages[index];
      if (s.name.empty()) s.name = stage->StageName();
      s.micros.push_back(c1 - c0);
      s.wallMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      if (!setUp && allocated > 0) {
        s.allocations += allocated;
        if (++s.allocatingSteps <= 3) {
          for (int i = 0; i <= f.RefObjEnemyBound(); ++i) {
            GameObjEnemy& enemy = *f.RefObjEnemy(i);
            if (enemy.IsObjActive()) s.kindsWhenAllocating.insert(TypeName(typeid(enemy)));
          }
        }
      }
    };
    run.OpenAreas(area);
    result = run.Play(area, kLevel);
  }
  RegisterScenarioFactory({});

  double worstP99 = 0, worstMedian = 0;
  long long allocations = 0;
  std::printf(
      "\nArea %d (%s, %d steps): stage, steps, processor time per step (median, p99, max us), wall clock "
      "(median, p99 us), allocations outside set-up\n",
      area, result.cleared ? "cleared" : "NOT cleared", result.steps);
  for (auto& [index, s] : stages) {
    s.median = Percentile(s.micros, 0.5);
    s.p99 = Percentile(s.micros, 0.99);
    s.worst = s.micros.empty() ? 0 : *std::max_element(s.micros.begin(), s.micros.end());
    s.wallMedian = Percentile(s.wallMicros, 0.5);
    s.wallP99 = Percentile(s.wallMicros, 0.99);
    std::printf("  %-12s %6zu %8.1f %8.1f %8.1f   %8.1f %8.1f %6lld", s.name.c_str(), s.micros.size(),
                s.median, s.p99, s.worst, s.wallMedian, s.wallP99, s.allocations);
    if (s.allocations > 0) {
      std::printf("  kinds in play:");
      for (const std::string& k : s.kindsWhenAllocating) std::printf(" %s", k.c_str());
      gWorst.allocatingStages.push_back(s.name);
    }
    std::printf("\n");
    worstP99 = std::max(worstP99, s.p99);
    worstMedian = std::max(worstMedian, s.median);
    allocations += s.allocations;
    if (s.p99 > gWorst.p99) {
      gWorst.p99 = s.p99;
      gWorst.median = s.median;
      gWorst.stage = s.name;
    }
  }
  gWorst.allocations += allocations;
  state.counters["cleared"] = result.cleared ? 1 : 0;
  state.counters["steps"] = result.steps;
  state.counters["worst_p99_us"] = worstP99;
  state.counters["worst_median_us"] = worstMedian;
  state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_Area)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs last: the worst stage of all areas.
void BM_WorstStage(benchmark::State& state) {
  for (auto _ : state) {
  }
  std::printf(
      "\nWorst stage: %s, p99 %.1f us, median %.1f us (aim: p99 <= 250 us); allocations outside set-up: %lld",
      gWorst.stage.c_str(), gWorst.p99, gWorst.median, gWorst.allocations);
  for (const std::string& s : gWorst.allocatingStages) std::printf(" %s", s.c_str());
  std::printf("\n");
  state.counters["worst_p99_us"] = gWorst.p99;
  state.counters["allocs"] = static_cast<double>(gWorst.allocations);
}
BENCHMARK(BM_WorstStage)->Iterations(1);

}  // namespace
