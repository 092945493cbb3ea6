// One step of play, with its painting, at full load: 32 enemies, 96 bullets,
// 32 explosions, the shots of a held fire key, the gift, fighter and base.
// A replaced operator new counts the heap allocations made inside the steps.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "assets/ObjPicturesModule.h"
#include "common/CountingNew.h"
#include "engine/GameExplosions.h"
#include "engine/GameField.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"
#include "support/App.h"

namespace {

constexpr int kFireKey = 56;

// A hovering enemy that no shot can destroy, so the load stays full.
class Dummy : public GameObjEnemy {
 public:
  void Place(double x, double y) {
    CurrentPosX = x;
    CurrentPosY = y;
  }

 protected:
  void ObjSetup() override {
    SetSourcePict(ObjWheelPicture);
    SetExplosion(std::make_shared<GameExplosion32>());
    ItsWidth = 32;
    ItsHeight = 32;
  }
  void EnemyReset() override {
    ItsLife = 1'000'000'000;
    ItsAttack = 10;
    ItsDefense = 0;
    ItsScore = 10;
  }
};

// A scenario that never moves on and never ends: the load is the bench's own.
class QuietScenario : public GameScenario {
 public:
  void GameStep() override {}
  bool IsScenarioEnd() override { return false; }
};

struct FullLoad {
  HeadlessField run;
  std::vector<std::shared_ptr<Dummy>> enemies;
  std::vector<GameExplosionPtr> explosions;

  FullLoad() {
    RegisterScenarioFactory([](int, GameField* field) {
      auto s = std::make_shared<QuietScenario>();
      s->Constructor(field);
      return std::shared_ptr<GameScenario>(s);
    });
    run.Start();
    run.StartGame();
    GameField& f = run.Field();
    GameObjFighter* fighter = f.RefObjFighter();
    run.StepUntil([&] { return fighter->IsFighterActive(); }, 300);
    run.Keys().Press(kFireKey);
    for (int i = 0; i <= GameField::kEnemyUpper; ++i) {
      auto e = std::make_shared<Dummy>();
      e->GameSetup(&f);
      e->GameActive();
      e->Place(20 + (i % 8) * 46, 20 + (i / 8) * 40);
      f.AddEnemy(e.get());
      enemies.push_back(e);
    }
    for (int i = 0; i <= GameField::kExplosionUpper; ++i) {
      auto x = std::make_shared<GameExplosion32>();
      x->GameSetup();
      explosions.push_back(x);
    }
  }
  ~FullLoad() {
    run.Field().ClearEnemys();
    RegisterScenarioFactory({});
  }

  // Keeps every pool full between steps, as play at its busiest would.
  void TopUp() {
    GameField& f = run.Field();
    for (int i = 0; i <= GameField::kShellUpper; ++i) {
      if (!f.ShellRelease(10 + (f.RefShellIndex() * 4) % 380, 180, 0.0, 0.0)) break;
    }
    for (int i = 0; i <= GameField::kExplosionUpper; ++i) {
      if (f.RefExplosion(i) == nullptr) {
        explosions[i]->GameReset();
        explosions[i]->GameTrigger(30 + i * 11, 120);
        f.AddExplosion(explosions[i]);
      }
    }
    if (!f.RefObjGift()->IsObjActive()) f.ThrowGift(0, 40, 200, 0.0, 0);
    App()->ItsSoundPlayer->PlayQueue();
  }
};

void BM_FullLoadStepAndPaint(benchmark::State& state) {
  FullLoad load;
  GameField& f = load.run.Field();
  for (int i = 0; i < 200; ++i) {  // past every first-use cache
    load.TopUp();
    f.GameStep();
  }
  long long allocations = 0;
  long long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    load.TopUp();
    state.ResumeTiming();
    const long long before = counting_new::Count();
    f.GameStep();
    allocations += counting_new::Count() - before;
    ++steps;
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["allocs"] = static_cast<double>(allocations);
  state.counters["enemies"] = f.GetActiveEnemyCount();
  state.counters["bullets"] = f.GetActiveShellCount();
  int shots = 0;
  for (int i = 0; i <= GameField::kBeamUpper; ++i) shots += f.RefObjBeam(i)->IsObjActive() ? 1 : 0;
  int explosions = 0;
  for (int i = 0; i <= GameField::kExplosionUpper; ++i) explosions += f.RefExplosion(i) ? 1 : 0;
  state.counters["shots"] = shots;
  state.counters["explosions"] = explosions;
  state.counters["fighter_free"] = f.RefObjFighter()->IsFighterActive() ? 1 : 0;
}
BENCHMARK(BM_FullLoadStepAndPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
