// The field's painting: the screens of the phases and the dimming mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "FieldTestKit.h"
#include "assets/Pictures.h"
#include "engine/GameCodes.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

// Whether the field shows the cell (sx, sy, w, h) of src at (dx, dy), pixel for pixel.
::testing::AssertionResult ShowsCell(const Picture& field, const PicturePtr& src, int dx, int dy, int sx,
                                     int sy, int w, int h) {
  // A null source fails at once rather than being dereferenced; otherwise every pixel of the w × h
  // cell is compared against the field at the same offset from (dx, dy).
  if (!src) return ::testing::AssertionFailure() << "picture missing";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color want = src->Pixel(sx + x, sy + y);
      // When the source's transparency flag is 1, pure white pixels are not painted, so whatever
      // lies under them on the field shows through and they are skipped rather than compared.
      if (src->Transparent() == 1 && want == kPureWhite) continue;
      if (field.Pixel(dx + x, dy + y) != want) {
        // The mismatch is reported in source coordinates, which points into the sheet rather than
        // into the field.
        return ::testing::AssertionFailure() << "differs at source (" << sx + x << ", " << sy + y << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Black here means a pixel value of exactly 0; the scan stops at the first pixel that is not.
bool AllBlack(const Picture& p) {
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      if (p.Pixel(x, y) != 0) return false;
    }
  }
  return true;
}

class FieldPaint : public ::testing::Test {
 protected:
  const Picture& Shown() { return *run.Field().RefOffscreenPicture(); }

  // One stage with the same values FieldGameEnd uses for a stage that never launches.
  ScopedScenario scenario{{{100000, 200, 100, {}}}};
  HeadlessField run;
};

TEST_F(FieldPaint, TheDimmingMaskKeepsSixtyPercentOfEveryPixel) {
  const PicturePtr& mask = run.Field().RefFadeMask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Width(), 400);
  EXPECT_EQ(mask->Height(), 300);
  PicturePtr scene = Picture::Create(400, 300, 32);
  scene->Image().fill(QColor(200, 100, 50));
  scene->GraphicsContext().DrawPicture(mask, 0, 0);
  // Sampling two corners and the centre checks that the mask covers the whole 400 × 300 field:
  // 200, 100, 50 under the mask becomes 120, 60, 30, each channel times 0.6, with 1 allowed for
  // rounding.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{200, 150}, std::pair{399, 299}}) {
    const Color c = scene->Pixel(x, y);
    EXPECT_NEAR(RedOf(c), 120, 1) << "at " << x << ", " << y;
    EXPECT_NEAR(GreenOf(c), 60, 1);
    EXPECT_NEAR(BlueOf(c), 30, 1);
  }
}

TEST_F(FieldPaint, TheFirstPaintShowsTheTitleAndTheLoadingPicture) {
  EXPECT_EQ(run.Field().Phase(), GamePhaseCode::kLoading);
  // The title sits at y 130, the logo position Initialize sets, before any step has slid it.
  EXPECT_TRUE(ShowsCell(Shown(), TitlePict(), 64, 130, 0, 0, TitlePict()->Width(), TitlePict()->Height()));
  EXPECT_TRUE(
      ShowsCell(Shown(), LoadingPict(), 168, 180, 0, 0, LoadingPict()->Width(), LoadingPict()->Height()));
  // The bottom-left pixel lies outside both pictures.
  EXPECT_EQ(Shown().Pixel(0, 299), 0u) << "on black";
}

TEST_F(FieldPaint, TheSelectorPageShowsTheDifficultyRowOfTheLevel) {
  run.Start();
  ASSERT_TRUE(run.StepUntil([&] { return run.Field().IsGameReady(); }, 100));
  // Right on the title's logo page jumps to the selector page, where the difficulty row is drawn.
  run.Field().GameCommand(GameCommandCode::kRight);
  for (int level :
       {DifficultyLevelCode::kVeryEasy, DifficultyLevelCode::kEasy, DifficultyLevelCode::kNormal}) {
    run.Field().SetDifficultyLevel(level);
    run.Step();
    // Each level's row in the sheet is 12 pixels tall, so level 2, for example, is read from rows
    // 24 to 35.
    EXPECT_TRUE(ShowsCell(Shown(), DifficultyPict(), 150, 93, 0, 12 * level, 100, 12)) << "level " << level;
  }
}

TEST_F(FieldPaint, TheEndOfAGameDimsTheFieldUnderItsMessageAndTheEndWaitIsBlack) {
  run.Start();
  ASSERT_TRUE(run.StartGame());
  for (int i = 0; i < 40; ++i) run.Step();
  run.Field().GameEnd(EndStatusCode::kGameOver);
  run.Step();
  EXPECT_TRUE(ShowsCell(Shown(), FadeMessagePict(), 104, 134, 0, 64, 192, 32)) << "the message is not dimmed";
  // The base is drawn under the mask: no pixel of the field is brighter than 60 %.
  int brightest = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      // The message's own rectangle, 192 × 32 from (104, 134), is left out, since it is drawn over
      // the mask at full brightness.
      if (x >= 104 && x < 296 && y >= 134 && y < 166) continue;
      const Color c = Shown().Pixel(x, y);
      brightest = std::max({brightest, RedOf(c), GreenOf(c), BlueOf(c)});
    }
  }
  // 60 % of a full channel of 255 is 153; 154 leaves one step for rounding.
  EXPECT_LE(brightest, 154);
  EXPECT_GT(brightest, 0) << "the objects are still drawn";
  ASSERT_TRUE(run.StepUntil([&] { return run.Field().Phase() == GamePhaseCode::kEndWait; }, 100));
  EXPECT_TRUE(AllBlack(Shown()));
}

}  // namespace

namespace {

TEST(FieldPaintEnded, OnceTheScenarioHasEndedTheCompletedPictureShowsAndTheBeamIsDrawnOnlyWhileFetching) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StartGame());
  GameObjBase* base = f.RefObjBase();
  ASSERT_TRUE(run.StepUntil([&] { return base->IsFighterFree(); }, 200));
  run.Step();
  const PicturePtr& done = CompletedPict();
  ASSERT_NE(done, nullptr);
  // Only the first 8 rows of the picture, or fewer if it is shorter, are compared.
  EXPECT_TRUE(
      ShowsCell(*f.RefOffscreenPicture(), done, 107, 144, 0, 0, done->Width(), std::min(done->Height(), 8)))
      << "the fighter flies free after the scenario's end";

  // Draws the base's tractor beam alone on a black canvas and reads the pixel one left of and one
  // above the midpoint between the fighter's and the base's centres.
  auto beam = [&] {
    PicturePtr canvas = Picture::Create(400, 300, 32);
    canvas->Image().fill(Qt::black);
    base->DrawTractor(canvas->GraphicsContext());
    const int mx = ToInt((f.RefObjFighter()->RefCenterX() + base->RefCenterX()) / 2) - 1;
    const int my = ToInt((f.RefObjFighter()->RefCenterY() + base->RefCenterY()) / 2) - 1;
    return canvas->Pixel(mx, my);
  };
  EXPECT_EQ(beam(), 0u) << "no beam while the fighter flies free";
  ASSERT_TRUE(run.StepUntil([&] { return base->Status() == GameObjBase::kTractor; }, 400));
  const Color c = beam();
  // Either of the two beam colours is accepted.
  EXPECT_TRUE(c == 0x0000FFu || c == 0x0099FFu) << std::hex << c;
}

}  // namespace
