// The owners' launch timers (big wheel, ball, heavy craft) and the launchers
// they hold: each enemy stands in the field's table before its owner, comes
// in at its owner's centre, and a try while it still flies is lost.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/FixtureKit.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameScenario.h"
#include "engine/Numeric.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"
#include "engine/TestKinds.h"
#include "engine/TypeName.h"
#include "kinds/Kinds.h"

namespace {

constexpr int kKill = 1'000'000;

class TimedLauncher : public fixturekit::EmptyFieldTest {
 protected:
  // Set up as a stage does (its launchers' enemies register first), then
  // placed, reset and put into play.
  template <class Kind>
  std::shared_ptr<Kind> Launch() {
    auto kind = std::make_shared<Kind>();
    SetUpEnemy(kind.get(), &hf.Field(), std::make_shared<testkinds::TestBhvHover>(), nullptr, {});
    hf.Field().AddEnemy(kind.get());
    kind->RefBihavior()->SetOffset(200, 100);
    kind->GameReset();
    kind->GameActive();
    return kind;
  }

  // Steps the owner; answers the steps on which each launcher's enemy came
  // into play, by slot. `before(step)` runs ahead of each step.
  template <class Before>
  std::map<int, std::vector<int>> Run(GameObjEnemy& owner, int steps, Before before) {
    std::map<int, std::vector<int>> launches;
    for (int step = 1; step <= steps; ++step) {
      before(step);
      std::vector<bool> was;
      for (const auto& l : owner.Launchers()) was.push_back(l->SlaveEnemy()->IsObjActive());
      owner.GameStep();
      for (size_t i = 0; i < owner.Launchers().size(); ++i) {
        if (!was[i] && owner.Launchers()[i]->SlaveEnemy()->IsObjActive()) launches[step].push_back(int(i));
      }
    }
    return launches;
  }
};

TEST_F(TimedLauncher, TheBigWheelTriesOnStep16AndEvery11StepsAfter) {
  auto wheel = Launch<GameObjBigWheel>();
  GameObjEnemy* missile = wheel->Launchers().at(0)->SlaveEnemy();
  EXPECT_EQ(hf.Field().RefObjEnemy(0), missile) << "the missile stands before its owner";
  EXPECT_EQ(hf.Field().RefObjEnemy(1), wheel.get());
  const auto launches = Run(*wheel, 40, [&](int step) {
    if (step == 30) missile->GameHit(kKill);  // gone after the try on 27
  });
  EXPECT_EQ(launches, (std::map<int, std::vector<int>>{{16, {0}}, {38, {0}}}))
      << "the try on 27 finds the missile still flying";

  missile->GameHit(kKill);
  wheel->GameReset();
  wheel->GameActive();
  EXPECT_EQ(Run(*wheel, 16, [](int) {}), (std::map<int, std::vector<int>>{{16, {0}}}))
      << "a reset restarts the count";
}

TEST_F(TimedLauncher, TheBallReleasesItsFireAtItsCentreOnStep46AndTriesEvery31Steps) {
  auto ball = Launch<GameObjBall>();
  GameObjEnemy* fire = ball->Launchers().at(0)->SlaveEnemy();
  EXPECT_EQ(hf.Field().RefObjEnemy(0), fire);
  const auto launches = Run(*ball, 110, [&](int step) {
    if (step == 47) {
      EXPECT_DOUBLE_EQ(fire->RefCenterX(), ball->RefCenterX());
      EXPECT_DOUBLE_EQ(fire->RefCenterY(), ball->RefCenterY());
    }
    if (step == 80) {
      EXPECT_TRUE(fire->IsObjActive()) << "still in play at the try on 77";
      fire->GameHit(kKill);
    }
  });
  EXPECT_EQ(launches, (std::map<int, std::vector<int>>{{46, {0}}, {108, {0}}}));
  EXPECT_EQ(fire->Life(), 50) << "relaunched at full life";
}

TEST_F(TimedLauncher, TheHeavyCraftTriesItsFourEscortsInTurnFromStep91Every76Steps) {
  auto heavy = Launch<GameObjHeavy>();
  const char* const paths[] = {"GameBhvUpRightChaseL", "GameBhvDownRightChaseL", "GameBhvDownLeftChaseL",
                               "GameBhvUpLeftChaseL"};
  for (int i = 0; i < 4; ++i) {
    GameObjEnemy* triangle = heavy->Launchers().at(i)->SlaveEnemy();
    EXPECT_EQ(hf.Field().RefObjEnemy(i), triangle) << "escorts in launch order, before the heavy craft";
    const GameBhv* path = triangle->RefBihavior();
    EXPECT_EQ(TypeName(typeid(*path)), paths[i]);
  }
  EXPECT_EQ(hf.Field().RefObjEnemy(4), heavy.get());
  const auto launches = Run(*heavy, 480, [&](int step) {
    if (step == 400) heavy->Launchers()[1]->SlaveEnemy()->GameHit(kKill);
  });
  // 395: the up-right escort still flies, so that turn is lost; 471 relaunches down-right.
  EXPECT_EQ(launches,
            (std::map<int, std::vector<int>>{{91, {0}}, {167, {1}}, {243, {2}}, {319, {3}}, {471, {1}}}));
}

// A ball placed by a stage of our own, for the launch in the running field.
class BallStage : public GameStg {
 protected:
  void EventsSetup() override {
    Objects({{0, New<GameObjBall>, New<testkinds::TestBhvHover>}});
    Events({{5, 0, 200, 40}});
  }
};

using TimedLauncherInPlay = fixturekit::OneStageInPlayTest<BallStage>;

TEST_F(TimedLauncherInPlay, TheFireStandsBeforeItsBallAndComesInAtItsCentre) {
  GameField& f = hf.Field();
  GameStg* stage = fixturekit::StepUntilFirstObjectActive(hf);
  ASSERT_NE(stage, nullptr);
  GameObjEnemy* ball = stage->ObjAt(0);
  GameObjEnemy* fire = ball->Launchers().at(0)->SlaveEnemy();
  ASSERT_EQ(f.RefObjEnemyBound(), 1);
  EXPECT_EQ(f.RefObjEnemy(0), fire);
  EXPECT_EQ(f.RefObjEnemy(1), ball);

  int steps = 1;  // the ball took its first step in the step of its event
  while (!fire->IsObjActive() && steps < 100) {
    hf.Step();
    ++steps;
  }
  EXPECT_EQ(steps, 46);
  // Released in the ball's own step, after the move: nothing moved either since.
  EXPECT_DOUBLE_EQ(fire->RefCenterX(), ball->RefCenterX());
  EXPECT_DOUBLE_EQ(fire->RefCenterY(), ball->RefCenterY());
  // Facing the fighter, within the one compass step of whole-pixel aiming.
  GameObjFighter* fighter = f.RefObjFighter();
  const int aim =
      DirectionOf(fighter->RefCenterX() - ball->RefCenterX(), fighter->RefCenterY() - ball->RefCenterY());
  const int off = RelativeDirection(fire->SpeedD(), aim);
  EXPECT_TRUE(off <= 1 || off >= 31) << "heading " << fire->SpeedD() << ", fighter at " << aim;
}

}  // namespace
