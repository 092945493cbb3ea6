// Explosions: the trigger, the eight frames and their cells, the variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "TestKinds.h"
#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "engine/GameExplosion.h"
#include "engine/GameExplosions.h"
#include "engine/SoundPriority.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Random.h"

namespace {

// The module sheets and sounds, as the field makes them at start-up.
class Explosion : public ::testing::Test {
 protected:
  // Runs once for the suite: the sheets and sounds are made here, and each explosion's GameSetup
  // takes its sheet and sound from them.
  static void SetUpTestSuite() {
    MakeObjPictures();
    MakeGameSounds();
  }
};

// Lets a test choose the random column.
class FixedExplosion : public GameExplosion16 {
 public:
  // Overwrites the column that GameTrigger drew, so a test calls it after the trigger.
  void SetColumn(int c) { ItsRandom = c; }
};

TEST_F(Explosion, ShowsEightFramesFromRowMinKThreeAndColumnKPlusItsOffset) {
  // Traced for offset 2: frame k sits in column (k + 2) mod 4 and row min(k, 3), so frame 4 is (2,
  // 3) and frame 7 is (1, 3).
  const std::vector<std::pair<int, int>> fromTwo = {{2, 0}, {3, 1}, {0, 2}, {1, 3},
                                                    {2, 3}, {3, 3}, {0, 3}, {1, 3}};
  for (int offset = 0; offset < 4; ++offset) {
    FixedExplosion e;
    e.GameSetup();
    e.GameTrigger(100, 100);
    e.SetColumn(offset);
    std::vector<std::pair<int, int>> cells;
    for (int k = 0; k < 8; ++k) {
      // GameStep answers false while a frame remains to show.
      EXPECT_FALSE(e.GameStep()) << "frame " << k;
      cells.emplace_back(e.FrameColumn(), e.FrameRow());
      EXPECT_EQ(e.FrameRow(), std::min(k, 3));
      EXPECT_EQ(e.FrameColumn(), (k + offset) % 4);
    }
    if (offset == 2) {
      EXPECT_EQ(cells, fromTwo);
    }
    EXPECT_TRUE(e.GameStep()) << "dropped on the ninth step";
    EXPECT_EQ(e.Phase(), GameExplosion::kIdle);
    EXPECT_TRUE(e.GameStep()) << "idle answers true at once";
  }
}

// A 16-pixel explosion on a sheet whose sixteen cells each have a colour of
// their own, so a drawn frame tells which cell it came from.
class PaintedExplosion : public GameExplosion {
 public:
  // Sixteen distinct colours, one for each column and row, so the colour of a pixel names its
  // cell.
  static Color CellColour(int column, int row) { return 0x102030 + 0x040000 * column + 0x000400 * row; }
  void SetColumn(int c) { ItsRandom = c; }

 protected:
  void ExplosionSetup() override {
    // A 64 by 64 sheet holds four 16-pixel cells across and four down.
    ItsPicture = Picture::Create(64, 64, 32);
    Graphics& g = ItsPicture->GraphicsContext();
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        g.ForeColor = CellColour(column, row);
        g.FillRect(16 * column, 16 * row, 16, 16);
      }
    }
    ItsWidth = 16;
    ItsHeight = 16;
  }
};

TEST_F(Explosion, DrawsEachFramesCellWholeAtItsPosition) {
  PicturePtr target = Picture::Create(200, 100, 32);
  Graphics& g = target->GraphicsContext();
  PaintedExplosion e;
  e.GameSetup();
  e.GameTrigger(100.4, 50.6);  // cell at (92, 43)
  // Set after the trigger, so frame k reads column (k + 3) mod 4.
  e.SetColumn(3);
  auto clear = [&] {
    g.ForeColor = 0x000000;
    g.FillRect(0, 0, 200, 100);
  };
  clear();
  // The explosion is still only triggered, with no frame stepped yet.
  e.DrawExplosion(g);
  EXPECT_EQ(target->Pixel(100, 51), 0x000000u) << "nothing is drawn before the first frame";
  for (int k = 0; k < 8; ++k) {
    ASSERT_FALSE(e.GameStep());
    clear();
    e.DrawExplosion(g);
    const Color want = PaintedExplosion::CellColour((k + 3) % 4, std::min(k, 3));
    // The cell spans 92 to 107 across and 43 to 58 down, 16 pixels each way; the checks below sit
    // one pixel outside it.
    EXPECT_EQ(target->Pixel(92, 43), want) << "frame " << k << ": top-left corner";
    EXPECT_EQ(target->Pixel(107, 58), want) << "frame " << k << ": bottom-right corner";
    EXPECT_EQ(target->Pixel(91, 43), 0x000000u) << "frame " << k << ": nothing left of the cell";
    EXPECT_EQ(target->Pixel(108, 58), 0x000000u) << "frame " << k << ": nothing right of the cell";
    EXPECT_EQ(target->Pixel(92, 59), 0x000000u) << "frame " << k << ": nothing below the cell";
  }
  ASSERT_TRUE(e.GameStep());
  clear();
  e.DrawExplosion(g);
  EXPECT_EQ(target->Pixel(100, 51), 0x000000u) << "nothing once idle again";
}

TEST_F(Explosion, ATriggerCentresTheCellQueuesTheSoundOnceAndIgnoresARetrigger) {
  testkinds::ScopedRecordingPlayers players;
  GameExplosion16 e;
  e.GameSetup();
  EXPECT_EQ(e.FrameRow(), -1) << "nothing to draw while idle";
  e.GameTrigger(100.4, 50.6);
  // The cell is centred by taking half of 16 from each coordinate and rounding: 100.4 - 8 = 92.4
  // gives 92, and 50.6 - 8 = 42.6 gives 43.
  EXPECT_EQ(e.PosX(), 92);
  EXPECT_EQ(e.PosY(), 43);
  EXPECT_EQ(e.Phase(), GameExplosion::kTriggered);
  EXPECT_EQ(e.FrameRow(), -1) << "nothing to draw while triggered";
  e.GameTrigger(10, 10);
  EXPECT_EQ(e.PosX(), 92) << "a second trigger changes nothing";
  // Only the first trigger queued a sound, on the main player at event priority.
  ASSERT_EQ(players.main->pushed.size(), 1u);
  EXPECT_EQ(players.main->pushed[0].sound, ExplodeMiniSound);
  EXPECT_EQ(players.main->pushed[0].priority, sound_priority::kEvent);
  e.GameReset();
  e.GameTrigger(10, 10);
  // After the reset the new trigger is taken: 10 - 8 = 2.
  EXPECT_EQ(e.PosX(), 2) << "a reset explosion triggers anew";
}

TEST_F(Explosion, TheRandomColumnIsDrawnFromTheGenerator) {
  int seen[4] = {};
  // 200 explosions put about 50 in each column, so more than 20 apiece shows that all four columns
  // are drawn.
  for (int i = 0; i < 200; ++i) {
    GameExplosion32 e;
    e.GameSetup();
    e.GameTrigger(0, 0);
    ASSERT_GE(e.RandomColumn(), 0);
    ASSERT_LE(e.RandomColumn(), 3);
    ++seen[e.RandomColumn()];
  }
  for (int c = 0; c < 4; ++c) EXPECT_GT(seen[c], 20) << "column " << c;
}

TEST_F(Explosion, EachVariantTakesItsSheetCellAndSound) {
  struct Case {
    const char* name;
    std::shared_ptr<GameExplosion> e;
    const PicturePtr* sheet;
    const SoundPtr* sound;
    int w, h;
  };
  // Boss3 uses the 32-pixel sheet with a sound of its own, and Wall is the one variant taller than
  // it is wide, 32 by 96.
  const Case cases[] = {
      {"16", std::make_shared<GameExplosion16>(), &Explosion16Picture, &ExplodeMiniSound, 16, 16},
      {"32", std::make_shared<GameExplosion32>(), &Explosion32Picture, &ExplodeSound, 32, 32},
      {"48", std::make_shared<GameExplosion48>(), &Explosion48Picture, &ExplodeSound, 48, 48},
      {"64", std::make_shared<GameExplosion64>(), &Explosion64Picture, &ExplodeSound, 64, 64},
      {"Fighter", std::make_shared<GameExplosionFighter>(), &ExplosionFighterPicture, &ExplodeLongSound, 32,
       32},
      {"Wall", std::make_shared<GameExplosionWall>(), &ExplosionWallPicture, &ExplodeSound, 32, 96},
      {"Boss3", std::make_shared<GameExplosionBoss3>(), &Explosion32Picture, &ExplodeBossSound, 32, 32},
      {"16g", std::make_shared<GameExplosion16g>(), &Explosion16gPicture, &ExplodeMiniSound, 16, 16},
  };
  for (const auto& c : cases) {
    // A null here means the suite set-up made no sheet or sound for this variant.
    ASSERT_NE(*c.sheet, nullptr) << c.name;
    ASSERT_NE(*c.sound, nullptr) << c.name;
    c.e->GameSetup();
    EXPECT_EQ(c.e->Sheet(), *c.sheet) << c.name;
    EXPECT_EQ(c.e->SoundOf(), *c.sound) << c.name;
    EXPECT_EQ(c.e->Width(), c.w) << c.name;
    EXPECT_EQ(c.e->Height(), c.h) << c.name;
  }
}

}  // namespace
