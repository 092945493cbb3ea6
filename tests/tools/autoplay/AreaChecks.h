#pragma once
// What a whole-area run of the shielded pilot must show: the area cleared
// stage by stage in its list's order, each stage started with its bonus and
// jingle, the boss stages ended by their bosses, and the records kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "autoplay/AreaRun.h"
#include "engine/GameScenario.h"
#include "engine/ScenarioRegistry.h"
#include "engine/TestKinds.h"
#include "stages/Stages.h"

namespace autoplaytest {

// The stages of each area that end when their boss is destroyed.
inline std::set<int> BossStages(int area) {
  switch (area) {
    case 0:
      return {5};
    case 1:
      return {7};
    case 2:
      return {9, 15};
    case 3:
      return {5, 15};  // the wheels circling the fighter, then the area boss
    case 4:
      return {15};
    case 5:
      return {5};  // the final boss
    default:
      return {};
  }
}

inline int StageCount(int area) {
  constexpr int kCounts[] = {6, 8, 16, 16, 16, 6};
  return kCounts[area];
}

inline std::string StageName(int area, int index) {
  char name[32];
  std::snprintf(name, sizeof name, "GameStg%d%03d", area, index);
  return name;
}

inline void ExpectClearedStageByStage(const AreaResult& r) {
  SCOPED_TRACE(AreaJson(r));
  ASSERT_TRUE(r.started);
  EXPECT_TRUE(r.cleared);
  const int count = StageCount(r.area);
  ASSERT_EQ(static_cast<int>(r.stages.size()), count);
  const std::set<int> bosses = BossStages(r.area);
  for (int i = 0; i < count; ++i) {
    const StageResult& s = r.stages[static_cast<size_t>(i)];
    SCOPED_TRACE(StageJson(s));
    EXPECT_EQ(s.name, StageName(r.area, i));
    EXPECT_EQ(s.bonus, i) << "each stage after the first adds its index";
    EXPECT_EQ(s.jingle, i == 0 ? "" : i == count - 1 ? "final" : "next");
    EXPECT_EQ(s.ended, bosses.count(i) ? "boss" : "cleared");
    EXPECT_EQ(s.damage, 0) << "the shield keeps every hit off";
  }
  // A clear keeps the score as the record when it is higher, and the mark of the level.
  EXPECT_GE(r.record, r.score);
  EXPECT_EQ(r.clearMark, std::min(r.difficulty + 7, 9));
}

// Registers the game's ten scenarios for a test's life.
class GameScenarios : public testing::Test {
 protected:
  void SetUp() override { RegisterGameScenarios(); }
  void TearDown() override { RegisterScenarioFactory({}); }
};

template <class Param>
class GameScenariosWithParam : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override { RegisterGameScenarios(); }
  void TearDown() override { RegisterScenarioFactory({}); }
};

// Registers the tests' own scenario as scenario 0 for a test's life; every
// other index is an empty list that ends at once.
template <class Param>
class TestScenarioWithParam : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    RegisterScenarioFactory([](int index, GameField* field) -> std::shared_ptr<GameScenario> {
      if (index != 0) return std::make_shared<GameScenario>();
      return MakeGameScenario<testkinds::TestScenario>(field);
    });
  }
  void TearDown() override { RegisterScenarioFactory({}); }
};

// One whole-area run's input, and its test name ("Area2Level1").
struct AreaLevel {
  int area;
  int level;
};

inline std::string AreaLevelName(const testing::TestParamInfo<AreaLevel>& info) {
  return "Area" + std::to_string(info.param.area) + "Level" + std::to_string(info.param.level);
}

}  // namespace autoplaytest
