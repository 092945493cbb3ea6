// The scenario lists as the registered factory makes them, the area
// selector over them, and the test scenario's opening played in the field.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"
#include "engine/TypeName.h"
#include "stages/Stages.h"

namespace {

// One list of the factory: its condition and its stages GameStg<S>000 to
// GameStg<S><count - 1>, in play order.
struct ListCase {
  int scenario;
  int condition;
  int stages;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << "GameScenario" << c.scenario; }

class ScenarioLists : public ::testing::TestWithParam<ListCase> {
 protected:
  void SetUp() override { RegisterGameScenarios(); }
  void TearDown() override { RegisterScenarioFactory(nullptr); }
};

TEST_P(ScenarioLists, ListTheirStagesInOrderUnderTheirCondition) {
  const ListCase& c = GetParam();
  HeadlessField hf;
  hf.Start();
  const auto made = MakeScenario(c.scenario, &hf.Field());
  ASSERT_NE(made, nullptr);
  GameScenario& list = *made;
  EXPECT_EQ(TypeName(typeid(list)), "GameScenario" + std::to_string(c.scenario));
  EXPECT_EQ(list.RefScenarioCondition(), c.condition);
  ASSERT_EQ(list.StageUpperBound(), c.stages - 1);
  for (int k = 0; k < c.stages; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "GameStg%d%03d", c.scenario, k);
    ASSERT_NE(list.StageAt(k), nullptr) << k;
    EXPECT_EQ(list.StageAt(k)->StageName(), name);
  }
}

constexpr int kRecorded = ScenarioConditionCode::kOfferedAndRecorded;
constexpr int kNeverOffered = ScenarioConditionCode::kNeverOffered;

// The test scenario and the five areas are offered and keep records; 6 to 9
// are never offered.
INSTANTIATE_TEST_SUITE_P(EveryList, ScenarioLists,
                         ::testing::Values(ListCase{0, kRecorded, 6}, ListCase{1, kRecorded, 8},
                                           ListCase{2, kRecorded, 16}, ListCase{3, kRecorded, 16},
                                           ListCase{4, kRecorded, 16}, ListCase{5, kRecorded, 6},
                                           ListCase{6, kNeverOffered, 1}, ListCase{7, kNeverOffered, 1},
                                           ListCase{8, kNeverOffered, 1}, ListCase{9, kNeverOffered, 1}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           return "GameScenario" + std::to_string(info.param.scenario);
                         });

class SelectorOverTheLists : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenarios();
    hf.Start();
  }
  void TearDown() override { RegisterScenarioFactory(nullptr); }
  GameSelector& Selector() { return *hf.Field().RefGameSelector(); }

  HeadlessField hf;
};

TEST_F(SelectorOverTheLists, MakesEveryScenarioThroughTheFactory) {
  for (int i = 0; i <= GameSelector::kAreaUpper; ++i) {
    const GameScenario* made = Selector().ScenarioAt(i);
    ASSERT_NE(made, nullptr) << i;
    EXPECT_EQ(TypeName(typeid(*made)), "GameScenario" + std::to_string(i));
  }
}

TEST_F(SelectorOverTheLists, OffersFiveAreas) { EXPECT_EQ(Selector().RefValidScenario(), 5); }

TEST_F(SelectorOverTheLists, SelectsTheTestScenarioByItsCommand) {
  Selector().GameSelectCommand(GameCommandCode::kTestArea);
  EXPECT_EQ(Selector().RefCurrentScenario(), 0);
  EXPECT_EQ(Selector().GetScenario(), Selector().ScenarioAt(0));
}

// With every area open, no command from any selection and no game result
// ever reaches scenarios 6 to 9.
TEST_F(SelectorOverTheLists, NeverSelectsTheScenariosItDoesNotOffer) {
  Selector().SetRecord(-1, GameSelector::kAreaUpper);
  EXPECT_EQ(Selector().RefScenarioLimit(), 5) << "no more areas open than offered";
  constexpr int kCodeUpper = 40;
  for (int from = 0; from <= 5; ++from) {
    for (int code = 0; code <= kCodeUpper; ++code) {
      Selector().GameSelectCommand(from == 0 ? GameCommandCode::kTestArea : from);
      ASSERT_EQ(Selector().RefCurrentScenario(), from);
      Selector().GameSelectCommand(code);
      EXPECT_LE(Selector().RefCurrentScenario(), 5) << "code " << code << " from scenario " << from;
    }
  }
  for (int level = 0; level <= 3; ++level) {
    for (int end : {EndStatusCode::kGameEnd, EndStatusCode::kGameOver, EndStatusCode::kGameClear}) {
      Selector().GameSelectCommand(5);
      Selector().GameStart();
      Selector().GameCheckPoint();
      Selector().GameEnd(1000, end, level);
      EXPECT_LE(Selector().RefCurrentScenario(), 5) << "end " << end << " at level " << level;
      EXPECT_LE(Selector().RefScenarioLimit(), 5);
    }
  }
}

// The test scenario's opening, played from the selector through the field:
// each of its three events starts on its own step with its real kind.
TEST(TestScenarioPlay, TheTestScenarioOpensWithTheSignTheBoardAndTheCheckPoint) {
  RegisterGameScenarios();
  HeadlessField hf;
  GameField& field = hf.Field();
  hf.Start();
  ASSERT_TRUE(hf.StepUntil([&] { return field.IsGameReady(); }, 400));
  field.GameCommand(GameCommandCode::kRight);  // the selector page
  field.GameCommand(GameCommandCode::kTestArea);
  field.GameStart();
  ASSERT_TRUE(hf.StepUntil([&] { return field.Phase() == GamePhaseCode::kPlaying; }, 400));
  GameScenario* scenario = field.RefGameScenario();
  ASSERT_EQ(scenario, field.RefGameSelector()->ScenarioAt(0));
  hf.Keys().Press(field.RefObjFighter()->KeyCode(0));  // out of the column the stage flies down

  struct Expected {
    const char* kind;
    int startStep;
  };
  const Expected expected[] = {{"GameObjAreadisp", 60}, {"GameObjMsg", 210}, {"GameObjCheckPoint", 360}};
  GameStg* stage = scenario->StageAt(0);
  ASSERT_NE(stage, nullptr);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(
        hf.StepUntil([&] { return stage->EventAt(k) != nullptr && stage->EventAt(k)->Started(); }, 1000))
        << "event " << k;
    // The stage counts its step after trying the event: the count read now
    // is one past the step the event started on.
    EXPECT_EQ(stage->StepCount() - 1, expected[k].startStep) << "event " << k;
    GameObjEnemy* enemy = stage->EventAt(k)->Enemy();
    EXPECT_EQ(TypeName(typeid(*enemy)), expected[k].kind);
    EXPECT_TRUE(enemy->IsObjActive()) << expected[k].kind;
    EXPECT_NEAR(enemy->RefCenterX(), 200.0, 20.0) << expected[k].kind << " enters at the top middle";
    if (k == 1) hf.Keys().Release(field.RefObjFighter()->KeyCode(0));
  }
  const auto* text = std::get_if<std::string>(&stage->ObjAt(1)->Option());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "テスト用");
  EXPECT_EQ(stage->ObjAt(2)->GiftType(), GiftTypeCode::kAreaKey) << "the check point carries the area key";

  // Once the three have gone, stage 1 begins: its first block drops in.
  ASSERT_TRUE(hf.StepUntil(
      [&] { return scenario->StageIndex() == 1 || field.Phase() != GamePhaseCode::kPlaying; }, 4000));
  ASSERT_EQ(field.Phase(), GamePhaseCode::kPlaying) << "the game ended during the opening";
  GameStg* first = scenario->StageAt(1);
  ASSERT_TRUE(
      hf.StepUntil([&] { return first->EventAt(0) != nullptr && first->EventAt(0)->Started(); }, 200));
  const GameObjEnemy* block = first->EventAt(0)->Enemy();
  EXPECT_EQ(TypeName(typeid(*block)), "GameObjBlock");
  RegisterScenarioFactory(nullptr);
}

}  // namespace
