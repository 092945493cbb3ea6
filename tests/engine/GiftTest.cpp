// The gift: the throw, the drift, the edges, the pick-up sound.
#include <gtest/gtest.h>

#include "TestKinds.h"
#include "assets/GameSoundsModule.h"
#include "engine/GameCodes.h"
#include "engine/GameObjGift.h"
#include "engine/Replay.h"
#include "engine/SoundPriority.h"

namespace {

// Each test builds a fresh gift on a started headless field; Throw puts the gift into play.
class GiftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hf.Start();
    gift = std::make_unique<GameObjGift>();
    gift->GameSetup(&hf.Field());
  }
  // The order is reset, throw, activate. The gift must be reset before it can be thrown again, and
  // it counts as active only after the throw has placed it.
  void Throw(double cx, double cy, double speed, int dir) {
    gift->GameReset();
    gift->GiftThrow(GiftTypeCode::kInstantRepair, cx, cy, speed, dir);
    gift->GameActive();
  }
  HeadlessField hf;
  std::unique_ptr<GameObjGift> gift;
};

TEST_F(GiftTest, IsThrownCentredOnThePointAndDriftsInItsHeading) {
  // The outer bound is 4, so the gift is placed 4 pixels up and left of the thrown point: (200,
  // 150) becomes (196, 146).
  EXPECT_DOUBLE_EQ(gift->RefBoundOut(), 4.0);
  Throw(200, 150, 0.75, kSouth);
  EXPECT_DOUBLE_EQ(gift->PosX(), 196.0);
  EXPECT_DOUBLE_EQ(gift->PosY(), 146.0);
  EXPECT_EQ(gift->RefType(), GiftTypeCode::kInstantRepair);
  EXPECT_EQ(gift->PictIndexY(), GiftTypeCode::kInstantRepair) << "its row is its type";
  // At speed 0.75 heading south, one move adds 0.75 to y and nothing to x.
  gift->GameMove();
  EXPECT_NEAR(gift->PosX(), 196.0, 1e-9);
  EXPECT_NEAR(gift->PosY(), 146.75, 1e-9);
}

TEST_F(GiftTest, IsLostOnlyWhenItsCellIsMoreThan20PixelsOffTheField) {
  struct Case {
    double x, y;
    bool lost;
  };
  // The positions are the cell's corner. A corner of -28 with the 8-pixel cell puts its far edge
  // exactly 20 off and keeps the gift; -28.5 loses it. The right and bottom edges sit at 400 and
  // 300 in the same way.
  const Case cases[] = {{-28.5, 100, true}, {-28, 100, false}, {420, 100, false}, {420.5, 100, true},
                        {100, -28.5, true}, {100, -28, false}, {100, 320, false}, {100, 320.5, true}};
  for (const auto& c : cases) {
    // Adding 4 turns the wanted corner into the centre that Throw takes.
    Throw(c.x + 4, c.y + 4, 0, kNorth);
    gift->GameStep();
    EXPECT_EQ(gift->IsObjDead(), c.lost) << "at " << c.x << ", " << c.y;
  }
}

// The pick-up sound goes to the main player's queue at event priority, and the gift leaves play.
TEST_F(GiftTest, APickUpQueuesItsSoundAndTakesItOutOfPlay) {
  MakeGameSounds();
  testkinds::ScopedRecordingPlayers players;
  Throw(100, 100, 0, kNorth);
  gift->GiftPicked();
  EXPECT_TRUE(gift->IsObjDead());
  ASSERT_EQ(players.main->pushed.size(), 1u);
  EXPECT_EQ(players.main->pushed[0].sound, GiftPickupSound);
  EXPECT_EQ(players.main->pushed[0].priority, sound_priority::kEvent);
  // This checks only the picture row that the area key takes, not whether a dead gift can be
  // thrown.
  gift->GiftThrow(GiftTypeCode::kAreaKey, 50, 50, 0, kNorth);
  EXPECT_EQ(gift->PictIndexY(), GiftTypeCode::kAreaKey) << "the area key is drawn from row 9";
}

}  // namespace
