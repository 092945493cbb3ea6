// The ring shot: its flight, shrink and power, and what contacts do to it.
#include <gtest/gtest.h>

#include <ostream>

#include "FieldTestKit.h"
#include "engine/GameObjBeam.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

// Only Start runs, with no stage, so each shot is driven by hand through Fire and Fly.
class ObjBeam : public ::testing::Test {
 protected:
  void SetUp() override { run.Start(); }
  GameObjBeam* Fire(double x, double y) {
    // The slot is read before the release, since a release moves the ring index on to the next
    // slot.
    const int slot = run.Field().RefObjBeamIndex();
    run.Field().BeamRelease(x, y);
    return run.Field().RefObjBeam(slot);
  }
  // One field step's share of the shot's work: move, then step.
  static void Fly(GameObjBeam* shot, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // Move before step, the order the field gives them.
      shot->GameMove();
      shot->GameStep();
    }
  }

  ScopedScenario scenario{NoStage()};
  ScopedRecordingPlayer sounds;
  HeadlessField run;
};

// Per step energy falls by one, both radii become energy + 1 and the attack 7 times that; the shot
// rises 10 pixels from y 192. At step 6: energy 9, radius 10, attack 70, y 132.
TEST_F(ObjBeam, ShrinksOnePixelOfRadiusAStepAndItsPowerFollowsTheRadius) {
  GameObjBeam* shot = Fire(100, 200);
  EXPECT_EQ(sounds->CountQueued("BeamSnd"), 1);
  EXPECT_EQ(shot->Energy(), 15);
  EXPECT_DOUBLE_EQ(shot->RefBoundIn(), 1.0) << "until its first step the reset radius holds";
  EXPECT_EQ(shot->RefAttack(), 7);
  for (int step = 1; step <= 15; ++step) {
    Fly(shot);
    const int e = 15 - step;
    ASSERT_EQ(shot->Energy(), e) << "step " << step;
    EXPECT_DOUBLE_EQ(shot->RefBoundOut(), e + 1.0) << "step " << step;
    EXPECT_DOUBLE_EQ(shot->RefBoundIn(), e + 1.0) << "step " << step;
    EXPECT_EQ(shot->RefAttack(), 7 * (e + 1)) << "step " << step;
    EXPECT_DOUBLE_EQ(shot->RefPosY(), 192.0 - 10 * step);
  }
  EXPECT_TRUE(shot->IsObjActive());
  Fly(shot);
  EXPECT_TRUE(shot->IsObjDead()) << "the sixteenth step ends it";
  // Sixteen steps of 10 pixels from 192 give 32.
  EXPECT_DOUBLE_EQ(shot->RefPosY(), 32.0) << "160 pixels of flight";
}

TEST_F(ObjBeam, IsDrawnAsARingFillingItsCellWhenFired) {
  GameObjBeam* shot = Fire(100, 200);
  shot->GameActive();
  // The black fill means any yellow pixel comes from the shot.
  PicturePtr canvas = Picture::Create(400, 300, 32);
  canvas->GraphicsContext().ForeColor = 0x000000;
  canvas->GraphicsContext().FillRect(0, 0, 400, 300);
  shot->DrawObj(canvas->GraphicsContext());
  EXPECT_EQ(canvas->Pixel(116, 192), 0xFFFF00u) << "top of the ring of diameter 32 at (100, 192)";
  EXPECT_EQ(canvas->Pixel(116, 208), 0x000000u) << "the ring is hollow";
}

// Each contact halves the energy, rounding down: 9 to 4 to 2. The radius and attack follow only at
// the next own step: energy 1, radius 2, attack 7 x 2 = 14.
TEST_F(ObjBeam, EachContactHalvesTheEnergyDownwardNineFourTwo) {
  GameObjBeam* shot = Fire(100, 200);
  Fly(shot, 6);
  ASSERT_EQ(shot->Energy(), 9);
  EXPECT_EQ(shot->RefAttack(), 70);
  shot->GameHit(50);
  EXPECT_EQ(shot->Energy(), 4);
  EXPECT_EQ(shot->RefAttack(), 70) << "the power changes only at the shot's own step";
  shot->GameHit(50);
  EXPECT_EQ(shot->Energy(), 2);
  EXPECT_TRUE(shot->IsObjActive()) << "defence 100 absorbs an attack of 50";
  Fly(shot);
  EXPECT_EQ(shot->Energy(), 1);
  EXPECT_DOUBLE_EQ(shot->RefBoundIn(), 2.0);
  EXPECT_EQ(shot->RefAttack(), 14);
}

struct ContactCase {
  int energy;
  int enemyAttack;
  bool destroyed;      // by the contact itself
  bool endsInTheStep;  // gone after its own step
};

void PrintTo(const ContactCase& c, std::ostream* os) {
  *os << "energy " << c.energy << ", enemy attack " << c.enemyAttack << (c.destroyed ? ", destroyed" : "")
      << (c.endsInTheStep ? ", ends in its step" : "");
}

class ObjBeamContact : public ObjBeam, public ::testing::WithParamInterface<ContactCase> {};

// Flying 15 - energy steps brings the shot down to the case's energy. Energy 10 survives an attack
// of 100 but not 101; at energy 1 or 0 the shot ends at its own step either way.
TEST_P(ObjBeamContact, EndsTheShotAsTheEnemyAndItsEnergyDecide) {
  const ContactCase c = GetParam();
  GameObjBeam* shot = Fire(100, 200);
  Fly(shot, 15 - c.energy);
  ASSERT_EQ(shot->Energy(), c.energy);
  shot->GameHit(c.enemyAttack);
  EXPECT_EQ(shot->IsObjDead(), c.destroyed);
  Fly(shot);
  EXPECT_EQ(shot->IsObjDead(), c.endsInTheStep);
  EXPECT_EQ(run.Field().RefExplosion(0), nullptr) << "a shot vanishes without an explosion";
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjBeamContact,
                         ::testing::Values(ContactCase{10, 100, false, false},
                                           ContactCase{10, 101, true, true},
                                           ContactCase{1, 30, false, true},  // to 0, then -1
                                           ContactCase{0, 30, false, true}));

// The ring holds ten shots: after the first and nine more the index is back at 0, so the eleventh
// release restarts the first shot with energy 15 at the new place.
TEST_F(ObjBeam, TheEleventhReleaseRestartsTheShotInSlotZero) {
  GameObjBeam* first = Fire(10, 200);
  first->GameActive();
  Fly(first, 3);
  for (int i = 1; i < 10; ++i) Fire(10, 200);
  EXPECT_EQ(run.Field().RefObjBeamIndex(), 0);
  GameObjBeam* again = Fire(50, 100);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Energy(), 15);
  EXPECT_DOUBLE_EQ(again->RefPosX(), 50.0);
  EXPECT_EQ(run.Field().RefObjBeamIndex(), 1);
}

}  // namespace
