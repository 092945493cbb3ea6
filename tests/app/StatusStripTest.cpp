/*
 * Pixel tests of the three status-strip canvases GamePanel, GameLoad and GameScore. Each canvas is
 * opened as the window opens it, onto an 8-bit offscreen picture, then driven through its setters
 * and compared pixel by pixel with a band of its source picture. A band is a horizontal row of
 * that picture chosen by a y offset. CountDifferences takes a skip predicate that masks the pixels
 * a test expects to be drawn over the band, so everything else must match the band exactly. The
 * fixture stops any test early if one of the strip's pictures cannot be loaded.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "app/GameLoad.h"
#include "app/GamePanel.h"
#include "app/GameScore.h"
#include "assets/Pictures.h"
#include "engine/GameCodes.h"

namespace {

// Colours are 0xRRGGBB values, compared directly with what Picture::Pixel returns.
constexpr Color kGreen = 0x00FF00;
constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

// Opens a canvas as the window does: Created gives it an 8-bit picture.
template <class Canvas>
void OpenCanvas(Canvas& c, int width, int height) {
  c.Width = width;
  c.Height = height;
  // Event_Open calls Created, which builds the canvas's own picture; the lambda captures this
  // canvas by reference.
  c.Created = [&c] { c.CreateOffscreen(8, true); };
  c.Event_Open();
  ASSERT_TRUE(c.RefOffscreenPicture()) << "the canvas has no picture";
}

Color At(const OffscreenCanvas& c, int x, int y) { return c.RefOffscreenPicture()->Pixel(x, y); }

// Every pixel of the canvas equals the picture's, from (sx, sy), except those
// for which skip answers true.
template <class Skip>
int CountDifferences(const OffscreenCanvas& c, const PicturePtr& source, int sx, int sy, Skip skip) {
  int differences = 0;
  const Picture& p = *c.RefOffscreenPicture();
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      if (!skip(x, y) && p.Pixel(x, y) != source->Pixel(sx + x, sy + y)) ++differences;
    }
  }
  return differences;
}

class StatusStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PanelPict() && LoadPict() && ScorePanelPict() && RepairPict() && GiftInfoPict() &&
                DigitPPict())
        << "the strip's pictures are missing from Resources";
  }
};

// PanelPict's bands are idle at y 0, title at y 20 and game at y 40. Any status other than title
// or game start, such as 7, shows the idle band.
TEST_F(StatusStrip, PanelShowsTheBandOfItsStatus) {
  GamePanel panel;
  OpenCanvas(panel, 270, 20);
  auto none = [](int, int) { return false; };
  EXPECT_EQ(CountDifferences(panel, PanelPict(), 0, 0, none), 0) << "idle band after opening";
  panel.SetInfo(GamePhaseCode::kTitle, 50, 3, GiftTypeCode::kBlueShield, 2);
  EXPECT_EQ(CountDifferences(panel, PanelPict(), 0, 20, none), 0) << "title band only, no gauges";
  panel.SetInfo(7, 50, 3, GiftTypeCode::kBlueShield, 2);
  EXPECT_EQ(CountDifferences(panel, PanelPict(), 0, 0, none), 0) << "any other status: idle band";
}

// One green pixel per point of life is drawn on row 10 from x 100, capped at 100 points. So life 1
// ends at x 100, life 50 at 149, life 150 at 199, and life 0 draws nothing (last x 99).
TEST_F(StatusStrip, PanelDrawsLifeOnePixelPerPointUpToAHundred) {
  struct Case {
    int life;
    int lastX;  // last green pixel, 99 for none
  };
  for (const Case& c : {Case{0, 99}, Case{1, 100}, Case{50, 149}, Case{150, 199}}) {
    GamePanel panel;
    OpenCanvas(panel, 270, 20);
    panel.SetInfo(GamePhaseCode::kGameStart, c.life, 0, GiftTypeCode::kNoShield, 0);
    for (int x = 100; x <= c.lastX; ++x)
      ASSERT_EQ(At(panel, x, 10), kGreen) << "life " << c.life << " x " << x;
    auto onLine = [&](int x, int y) { return y == 10 && x >= 100 && x <= c.lastX; };
    EXPECT_EQ(CountDifferences(panel, PanelPict(), 0, 40, onLine), 0) << "life " << c.life;
  }
}

// Three repairs fill x 78 to 89 on rows 8 to 12 with RepairPict's first 12 columns. The blue
// shield cell comes from GiftInfoPict's row 20 at x 220. Gifts come from row 40 at x 232 and 244,
// twelve pixels apart, and a third gift is not drawn.
TEST_F(StatusStrip, PanelDrawsRepairsShieldAndAtMostTwoGifts) {
  GamePanel panel;
  OpenCanvas(panel, 270, 20);
  panel.SetInfo(GamePhaseCode::kGameStart, 0, 3, GiftTypeCode::kBlueShield, 3);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 12; ++x) {
      ASSERT_EQ(At(panel, 78 + x, 8 + y), RepairPict()->Pixel(x, y)) << "repair icons end at x 90";
    }
  }
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      ASSERT_EQ(At(panel, 220 + x, 6 + y), GiftInfoPict()->Pixel(x, 20 + y)) << "blue shield cell";
      ASSERT_EQ(At(panel, 232 + x, 6 + y), GiftInfoPict()->Pixel(x, 40 + y)) << "first gift";
      ASSERT_EQ(At(panel, 244 + x, 6 + y), GiftInfoPict()->Pixel(x, 40 + y)) << "second gift";
    }
  }
  auto inIcons = [](int x, int y) {
    return (x >= 78 && x < 90 && y >= 8 && y < 13) || (x >= 220 && x < 254 && y >= 6 && y < 16);
  };
  EXPECT_EQ(CountDifferences(panel, PanelPict(), 0, 40, inIcons), 0) << "no third gift, nothing else";
  panel.SetInfo(GamePhaseCode::kGameStart, 0, 0, GiftTypeCode::kNoShield, 0);
  EXPECT_EQ(CountDifferences(panel, PanelPict(), 0, 40, [](int, int) { return false; }), 0)
      << "shield -1, no repairs, no gifts: the game band alone";
}

// The line runs on row 10 from x 10, green for positive values and red for negative ones. Pixels
// 10 to 45 not covered by the line stay the band's blue. Values 0 and ±1 draw nothing, ±2 reaches
// x 10, ±100 reaches x 39, and 1000 or the most negative int reaches the cap at x 45. The pass
// with an earlier value of 1000 checks that a shorter line first wipes the full one.
TEST_F(StatusStrip, LoadGaugeDrawsItsLineByValueAndSign) {
  struct Case {
    int value;
    Color colour;
    int lastX;  // 9 for no line
  };
  // Each value on a fresh band, and after a longer line the wipe must clear.
  for (int earlier : {0, 1000}) {
    for (const Case& c : {Case{0, kGreen, 9}, Case{1, kGreen, 9}, Case{-1, kRed, 9}, Case{2, kGreen, 10},
                          Case{-2, kRed, 10}, Case{100, kGreen, 39}, Case{-100, kRed, 39},
                          Case{1000, kGreen, 45}, Case{-2147483647 - 1, kRed, 45}}) {
      const std::string label = "value " + std::to_string(c.value) + " after " + std::to_string(earlier);
      GameLoad load;
      OpenCanvas(load, 50, 20);
      load.SetEnable(true);
      if (earlier != 0) load.SetValue(earlier);
      load.SetValue(c.value);
      for (int x = 10; x <= 45; ++x) {
        const Color expected = x <= c.lastX ? c.colour : kBlue;
        ASSERT_EQ(At(load, x, 10), expected) << label << " x " << x;
      }
      EXPECT_EQ(At(load, 9, 10), LoadPict()->Pixel(9, 30)) << label << ": x 9 as the band has it";
      // Everything off the line as the gauge band has it.
      auto onLine = [&](int x, int y) { return y == 10 && x >= 10 && x <= c.lastX; };
      EXPECT_EQ(CountDifferences(load, LoadPict(), 0, 20, onLine), 0) << "gauge band, " << label;
    }
  }
}

// The gauge's display status names the LoadPict band it shows, by its row.
class LoadGaugeCodes : public StatusStrip {};

// The status constants are chosen to be band rows: kNone -1, kHiddenBand 0 and kGaugeBand 1. This
// lets the test compute the source offset as status * 20.
TEST_F(LoadGaugeCodes, TheDisplayStatusIsTheRowOfTheBandShown) {
  struct Case {
    const char* name;
    int value;
    int expected;
  };
  const Case cases[] = {{"kNone", GameLoad::kNone, -1},
                        {"kHiddenBand", GameLoad::kHiddenBand, 0},
                        {"kGaugeBand", GameLoad::kGaugeBand, 1}};
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;

  GameLoad load;
  EXPECT_EQ(load.RefDisplayStatus(), GameLoad::kNone);
  // Before Event_Open the gauge reports kNone and owns no picture.
  EXPECT_FALSE(load.RefOffscreenPicture()) << "kNone: no canvas, nothing drawn yet";
  OpenCanvas(load, 50, 20);
  // Each band is a 20-pixel row of LoadPict; the gauge's value 0 draws no line
  // over its band.
  constexpr int kBandHeight = 20;
  auto none = [](int, int) { return false; };
  struct Shown {
    const char* what;
    bool enable;
    int status;
  };
  for (const Shown& s :
       {Shown{"opened, off", false, GameLoad::kHiddenBand}, Shown{"on", true, GameLoad::kGaugeBand},
        Shown{"off again", false, GameLoad::kHiddenBand}}) {
    load.SetEnable(s.enable);
    ASSERT_EQ(load.RefDisplayStatus(), s.status) << s.what;
    EXPECT_EQ(CountDifferences(load, LoadPict(), 0, load.RefDisplayStatus() * kBandHeight, none), 0)
        << s.what << ": the canvas is row " << load.RefDisplayStatus();
    // 1 - status swaps rows 0 and 1. A nonzero difference against the other row also shows that
    // the two bands are not identical.
    const int otherRow = GameLoad::kGaugeBand - load.RefDisplayStatus();  // the other of rows 0 and 1
    EXPECT_GT(CountDifferences(load, LoadPict(), 0, otherRow * kBandHeight, none), 0)
        << s.what << ": and not row " << otherRow;
  }
}

// While hidden, SetValue leaves the picture byte for byte as it was. Switching on and off again
// redraws the hidden band at LoadPict's row 0.
TEST_F(StatusStrip, HiddenLoadGaugeIgnoresValues) {
  GameLoad load;
  OpenCanvas(load, 50, 20);
  EXPECT_EQ(load.RefDisplayStatus(), GameLoad::kHiddenBand);
  const QImage before = load.RefOffscreenPicture()->Image().copy();
  load.SetValue(100);
  EXPECT_EQ(load.RefOffscreenPicture()->Image(), before);
  EXPECT_EQ(CountDifferences(load, LoadPict(), 0, 0, [](int, int) { return false; }), 0) << "hidden band";
  load.SetEnable(true);
  load.SetEnable(false);
  EXPECT_EQ(CountDifferences(load, LoadPict(), 0, 0, [](int, int) { return false; }), 0)
      << "switching back draws the hidden band again";
}

// The score is clamped to 0..999999: 999990 + 20 gives 999999, 7 × 0.5 gives 3, adding -5 to 0
// stays 0, and 5 × 1e300 gives 999999. Digits are drawn only while the status is game start; at
// title the box shows ScorePanelPict alone.
TEST_F(StatusStrip, ScoreIsClampedAndShownOnlyDuringAGame) {
  GameScore score;
  OpenCanvas(score, 80, 20);
  auto none = [](int, int) { return false; };
  score.CounterIncrease(999990);
  score.CounterIncrease(20);
  EXPECT_EQ(score.GetScore(), 999999);
  score.SetStatus(GamePhaseCode::kTitle);
  EXPECT_EQ(CountDifferences(score, ScorePanelPict(), 0, 0, none), 0) << "status 1: background only";
  score.SetStatus(GamePhaseCode::kGameStart);
  EXPECT_GT(CountDifferences(score, ScorePanelPict(), 0, 0, none), 0) << "status 2: digits drawn";
  score.CounterReset();
  score.CounterIncrease(7);
  score.CounterMultiplication(0.5);
  EXPECT_EQ(score.GetScore(), 3);
  score.CounterMultiplication(0);
  EXPECT_EQ(score.GetScore(), 0);
  score.CounterIncrease(-5);
  EXPECT_EQ(score.GetScore(), 0) << "never below 0";
  score.CounterIncrease(5);
  score.CounterMultiplication(1e300);
  EXPECT_EQ(score.GetScore(), 999999) << "a huge factor is clamped, not undefined";
}

// The counter copies each digit's cell as it is, nothing cleared: where a cell
// shows the strip's ground, the box must show its own trough, or a darker
// rectangle stands behind the score.
TEST_F(StatusStrip, ScoreDigitsSitOnTheBoxsOwnGround) {
  // DigitPPict stacks 11 cells vertically, so each is Height / 11 high. Digit d sits at y d × h,
  // and the strip's ground colour is its top-left pixel. Digits are right-aligned at x 65: digit i
  // of n starts at 65 - w × (n - i). For 123456 the '1' starts at 65 - 6w and is copied from y h.
  constexpr int kRight = 65, kTop = 6;  // where GameScore places its counter
  const PicturePtr strip = DigitPPict();
  const int w = strip->Width(), h = strip->Height() / 11;
  const Color ground = strip->Pixel(0, 0);
  GameScore score;
  OpenCanvas(score, 80, 20);
  score.SetStatus(GamePhaseCode::kGameStart);
  // Together, 123456 and 789000 use each of the ten digits at least once.
  for (const int value : {123456, 789000}) {  // every digit between them
    score.CounterReset();
    score.CounterIncrease(value);
    ASSERT_EQ(score.GetScore(), value);
    const std::string digits = std::to_string(value);
    int groundPixels = 0, notCopied = 0, onAnotherGround = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const int cellX = kRight - w * static_cast<int>(digits.size() - i), cellY = (digits[i] - '0') * h;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const Color cell = strip->Pixel(x, cellY + y), shown = At(score, cellX + x, kTop + y);
          if (shown != cell) ++notCopied;
          if (cell != ground) continue;
          ++groundPixels;
          // Wherever the cell shows the strip's ground, the canvas must equal ScorePanelPict
          // there. The strip's ground and the box's trough must therefore be the same colour.
          if (shown != ScorePanelPict()->Pixel(cellX + x, kTop + y)) ++onAnotherGround;
        }
      }
    }
    EXPECT_EQ(notCopied, 0) << value << ": each cell is copied as it is";
    EXPECT_GT(groundPixels, 0) << value;
    EXPECT_EQ(onAnotherGround, 0) << value << ": pixels of the strip's ground that differ from the box's";
  }
}

}  // namespace
