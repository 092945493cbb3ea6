// Every picture holds the cells its users read, and the sprite sheets follow
// the pure-white-is-empty rule.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "AssetTestSupport.h"
#include "engine/GameCodes.h"

namespace assets_test {
namespace {

struct SheetLayout {
  const char* name;
  int cellWidth, cellHeight, columns, rows;
  // Bit r set means row r is left out of the drawing and distinctness checks. For ObjGiftPict,
  // 0x1E0 has bits 5 to 8 set, so rows 5, 6, 7 and 8 are skipped. Shifting 1ull keeps this valid
  // up to row 63.
  unsigned long long emptyRows = 0;  // rows no user ever draws (bit per row)
};

// Cell sizes and the cell areas that the drawing code of each user reads.
const SheetLayout kSheets[] = {
    {"ObjBasePict", 32, 16, 2, 1},         {"ObjFighterPict", 32, 32, 8, 1},
    {"ObjGiftPict", 8, 8, 1, 10, 0x1E0},   {"ShieldPict", 40, 40, 1, 3},
    {"ObjBlockPict", 16, 16, 2, 1},        {"ObjWheelPict", 16, 16, 4, 1},
    {"ObjMissilePict", 16, 16, 4, 32},     {"ObjRayPict", 32, 32, 1, 32},
    {"ObjBigWheelPict", 32, 32, 8, 1},     {"ObjCarrierPict", 16, 16, 1, 11, 0x3C0},
    {"ObjWallPict", 16, 96, 8, 2},         {"ObjTetraPict", 32, 32, 1, 15},
    {"ObjAreadispPict", 48, 48, 1, 10},    {"ObjAxePict", 48, 48, 32, 2},
    {"ObjStealthPict", 16, 16, 4, 1},      {"ObjMsgPict", 128, 48, 1, 1},
    {"ObjBigBoss1Pict", 48, 48, 32, 2},    {"ObjBigBoss2Pict", 32, 32, 8, 1},
    {"ObjBigBoss3Pict", 16, 16, 4, 1},     {"ObjHedgehogPict", 64, 64, 8, 1},
    {"ObjMinePict", 128, 128, 10, 1},      {"ObjHammerPict", 48, 48, 32, 1},
    {"ObjFacePict", 16, 16, 8, 1},         {"ObjVortexPict", 32, 32, 4, 1},
    {"ObjLightPict", 32, 32, 8, 1},        {"ObjTigerPict", 32, 32, 8, 1},
    {"ObjBallPict", 48, 48, 4, 1},         {"ObjFirePict", 16, 16, 1, 16},
    {"ObjHeavyPict", 80, 80, 16, 1},       {"ObjTrianglePict", 16, 16, 8, 1},
    {"ObjZigzagPict", 16, 16, 2, 32},      {"ObjEdgeWheelPict", 32, 32, 8, 5},
    {"ObjPentagonPict", 16, 16, 8, 1},     {"ObjJawsPict", 64, 64, 5, 32},
    {"ObjThornPict", 48, 48, 8, 1},        {"ObjBoltPict", 16, 16, 1, 32},
    {"ObjWavePict", 32, 32, 8, 1},         {"ObjLeafPict", 16, 16, 16, 1},
    {"ObjRunnerPict", 16, 16, 1, 32},      {"ObjCrossPict", 48, 48, 7, 1},
    {"ObjCrasherPict", 128, 128, 8, 1},    {"ObjSharpPict", 16, 16, 1, 16},
    {"ObjHarfPict", 16, 16, 1, 32},        {"ObjTridentPict", 16, 16, 1, 32},
    {"ObjPulserPict", 16, 16, 2, 1},       {"ObjPulseFieldPict", 128, 128, 2, 4},
    {"ObjArcherPict", 16, 16, 1, 32},      {"ObjNeedlePict", 16, 16, 1, 16},
    {"ObjSuperBossPict", 128, 128, 16, 1}, {"ObjSuperShieldPict", 48, 24, 9, 1},
    {"ObjSuperMinionPict", 16, 16, 4, 1},  {"ObjSuperStealthPict", 16, 16, 4, 1},
    {"ObjSuperBossOvPict", 32, 32, 32, 2}, {"ObjCheckPointPict", 16, 16, 2, 1},
    {"Explosion16Pict", 16, 16, 4, 4},     {"Explosion32Pict", 32, 32, 4, 4},
    {"Explosion48Pict", 48, 48, 4, 4},     {"Explosion64Pict", 64, 64, 4, 4},
    {"ExplosionWallPict", 32, 96, 4, 4},   {"ExplosionFighterPict", 32, 32, 4, 4},
    {"Explosion16gPict", 16, 16, 4, 4},
};
// Keeps the table's length pinned, so adding or dropping a sheet must change this count too.
static_assert(std::size(kSheets) == 61);

// The pictures drawn directly, with the area their users read.
const SheetLayout kDirect[] = {
    {"IconPict", 32, 32, 1, 1},         {"QuillmarshPict", 32, 32, 1, 1},  {"TargetSystemPict", 16, 8, 1, 5},
    {"PanelPict", 350, 20, 1, 3},       {"LoadPict", 50, 20, 1, 2},        {"RepairPict", 4, 5, 20, 1},
    {"GiftInfoPict", 10, 10, 1, 5},     {"DigitPPict", 1, 11, 1, 1},       {"DigitFPict", 1, 11, 1, 1},
    {"AreaMenuPict", 50, 16, 2, 5},     {"AreaClearPict", 15, 15, 1, 2},   {"KeyConfigPict", 32, 32, 7, 10},
    {"FadeMessagePict", 192, 32, 1, 4}, {"DifficultyPict", 100, 12, 1, 3},
};

// Only the colour bits count, so a pixel whose RGB is 0xFFFFFF is empty whatever its alpha byte
// holds.
bool IsEmpty(QRgb px) { return (px & 0xFFFFFF) == 0xFFFFFF; }

// Scans the w by h area row by row and stops at the first pixel that is not pure white. The
// callers take the area from the layout tables, whose sizes the first test checks against each
// picture.
bool CellHasDrawing(const QImage& img, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!IsEmpty(img.pixel(x, y))) return true;
  return false;
}

// Compares the whole QRgb, alpha included. A single differing pixel makes two areas unlike, so one
// changed pixel is enough for cells to count as different.
bool CellsAlike(const QImage& img, int ax, int ay, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (img.pixel(ax + x, ay + y) != img.pixel(bx + x, by + y)) return false;
  return true;
}

// Each picture must be at least columns times cellWidth wide and rows times cellHeight tall. For
// ObjAxePict that is 48 * 32 = 1536 by 48 * 2 = 96. A larger picture passes.
TEST(SheetLayout, EverySheetHoldsTheCellsItsUsersRead) {
  for (const SheetLayout& s : kSheets) {
    const QImage img = ReadPicture(s.name);
    // ASSERT ends the whole test at the first picture that cannot be read, so the pictures after
    // it are not checked in that run.
    ASSERT_FALSE(img.isNull()) << s.name;
    EXPECT_GE(img.width(), s.cellWidth * s.columns) << s.name;
    EXPECT_GE(img.height(), s.cellHeight * s.rows) << s.name;
  }
  for (const SheetLayout& s : kDirect) {
    const QImage img = ReadPicture(s.name);
    ASSERT_FALSE(img.isNull()) << s.name;
    EXPECT_GE(img.width(), s.cellWidth * s.columns) << s.name;
    EXPECT_GE(img.height(), s.cellHeight * s.rows) << s.name;
  }
}

TEST(SheetLayout, EveryCellAnObjectCanShowHasADrawing) {
  for (const SheetLayout& s : kSheets) {
    const QImage img = ReadPicture(s.name);
    ASSERT_FALSE(img.isNull()) << s.name;
    for (int r = 0; r < s.rows; ++r) {
      // A row whose bit is set in emptyRows may be blank, so it is not required to hold a drawing.
      if (s.emptyRows & (1ull << r)) continue;
      for (int c = 0; c < s.columns; ++c) {
        EXPECT_TRUE(CellHasDrawing(img, c * s.cellWidth, r * s.cellHeight, s.cellWidth, s.cellHeight))
            << s.name << " cell (" << c << ", " << r << ") is empty";
      }
    }
  }
}

// Animation frames and the looks of the directions are all different.
TEST(SheetLayout, NoTwoCellsOfASheetAreAlike) {
  for (const SheetLayout& s : kSheets) {
    const QImage img = ReadPicture(s.name);
    ASSERT_FALSE(img.isNull()) << s.name;
    // Collects the (column, row) of every cell in rows that are drawn. Each pair is then compared
    // once, so n cells give n(n-1)/2 comparisons. ObjMissilePict's 128 cells give 8128.
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < s.rows; ++r) {
      if (s.emptyRows & (1ull << r)) continue;
      for (int c = 0; c < s.columns; ++c) cells.push_back({c, r});
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      for (size_t j = i + 1; j < cells.size(); ++j) {
        const auto [ac, ar] = cells[i];
        const auto [bc, br] = cells[j];
        EXPECT_FALSE(CellsAlike(img, ac * s.cellWidth, ar * s.cellHeight, bc * s.cellWidth, br * s.cellHeight,
                                s.cellWidth, s.cellHeight))
            << s.name << ": cells (" << ac << ", " << ar << ") and (" << bc << ", " << br << ") are the same";
      }
    }
  }
}

// A sprite is opaque or pure white: no half-transparent fringe, since only
// pure white is left out when it is drawn.
TEST(SheetLayout, SpriteSheetsAndSeeThroughPicturesHaveNoHalfTransparentPixel) {
  std::vector<std::string> names = SheetNames();
  names.push_back("TitlePict");
  names.push_back("FadeMessagePict");
  for (const std::string& name : names) {
    // Converting to ARGB32 makes qAlpha read a real alpha for every source format. A picture
    // stored without an alpha channel comes out fully opaque.
    const QImage img = ReadPicture(name).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull()) << name;
    int bad = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) != 255) ++bad;
    EXPECT_EQ(bad, 0) << name << " has pixels that are neither opaque nor pure white";
  }
}

TEST(SheetLayout, SeeThroughPicturesStandOnPureWhite) {
  for (const char* name : {"TitlePict", "FadeMessagePict"}) {
    const QImage img = ReadPicture(name);
    ASSERT_FALSE(img.isNull()) << name;
    // The top-left and bottom-right pixels must be pure white, and at least one pixel elsewhere
    // must be drawn.
    EXPECT_TRUE(IsEmpty(img.pixel(0, 0))) << name;
    EXPECT_TRUE(IsEmpty(img.pixel(img.width() - 1, img.height() - 1))) << name;
    EXPECT_TRUE(CellHasDrawing(img, 0, 0, img.width(), img.height())) << name;
  }
  // The row of end status 0 is never drawn; the other three carry a message.
  const QImage fade = ReadPicture("FadeMessagePict");
  for (int row = 1; row <= 3; ++row) {
    // Row n covers y 32n to 32n + 31. Row 1, for example, spans y 32 to 63.
    EXPECT_TRUE(CellHasDrawing(fade, 0, 32 * row, 192, 32)) << "FadeMessagePict row " << row;
  }
}

// Every pixel of the area must equal the area's top-left pixel, alpha included.
bool Uniform(const QImage& img, int x0, int y0, int w, int h) {
  const QRgb first = img.pixel(x0, y0);
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (img.pixel(x, y) != first) return false;
  return true;
}

TEST(SheetLayout, LoadGaugeBandCarriesTheWipingBlueUnderTheLoadLine) {
  const QImage img = ReadPicture("LoadPict");
  ASSERT_FALSE(img.isNull());
  for (int x = 10; x <= 45; ++x) {
    // y = 20 + 10 = 30 is the middle line of the second 20-pixel row. Only the RGB bits are
    // compared with pure blue.
    EXPECT_EQ(img.pixel(x, 20 + 10) & 0xFFFFFF, 0x0000FFu) << "x " << x;
  }
}

TEST(SheetLayout, GameBandOfThePanelIsPlainWhereTheGaugesAreDrawn) {
  const QImage img = ReadPicture("PanelPict");
  ASSERT_FALSE(img.isNull());
  // PanelPict rows are 20 pixels high, so the third row, the game band, starts at y 40.
  const int band = 40;
  EXPECT_TRUE(Uniform(img, 100, band + 10, 100, 1)) << "life line";
  EXPECT_TRUE(Uniform(img, 10, band + 8, 80, 5)) << "repair icons";
  for (int x : {220, 232, 244}) {
    EXPECT_TRUE(Uniform(img, x, band + 6, 10, 10)) << "icon at x " << x;
  }
  // The life line is green; it must stand out from the band under it.
  const QColor under(img.pixel(150, band + 10));
  // Reads the band at x 150, inside the life line's span of x 100 to 199 checked above. A green
  // channel below 128 leaves room for the green line to stand out.
  EXPECT_LT(under.green(), 128) << "the green life line would not show";
}

TEST(SheetLayout, MessageBoardFaceIsLightEnoughForBlackText) {
  const QImage img = ReadPicture("ObjMsgPict");
  ASSERT_FALSE(img.isNull());
  for (int y = 8; y < 45; ++y) {
    for (int x = 15; x < 115; ++x) {
      const QColor c(img.pixel(x, y));
      EXPECT_GT(qGray(c.rgb()), 150) << "dark face pixel at (" << x << ", " << y << ")";
      // Stops at the first dark pixel, so a dark face reports one failure instead of one for each
      // of its pixels.
      if (qGray(c.rgb()) <= 150) return;
    }
  }
}

TEST(SheetLayout, EveryKeyGridCellLightsUpInTheLowerHalf) {
  const QImage img = ReadPicture("KeyConfigPict");
  ASSERT_FALSE(img.isNull());
  // The upper five rows hold the plain look. The lower five start at y 160 = 5 * 32 and hold the
  // highlighted look of the same cell.
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 7; ++c) {
      EXPECT_FALSE(CellsAlike(img, 32 * c, 32 * r, 32 * c, 160 + 32 * r, 32, 32))
          << "cell (" << c << ", " << r << ") has no highlighted look";
    }
  }
}

// The help window's gift table tells the player how each gift looks: shields
// a red, yellow or blue diamond, the instant repair a green plus, the repair
// count a purple plus, the area key a yellow-green cross.
TEST(SheetLayout, GiftsLookAsTheHelpWindowDescribesThem) {
  enum Shape { Diamond, Plus, Cross };
  struct Gift {
    int row;  // the gift type
    Shape shape;
    int hue;  // degrees
  };
  // The gift type code is used as the row index, so each gift's cell starts at y = 8 * row.
  const Gift gifts[] = {{GiftTypeCode::kRedShield, Diamond, 5},    {GiftTypeCode::kYellowShield, Diamond, 50},
                        {GiftTypeCode::kBlueShield, Diamond, 215}, {GiftTypeCode::kInstantRepair, Plus, 135},
                        {GiftTypeCode::kRepairGift, Plus, 280},    {GiftTypeCode::kAreaKey, Cross, 80}};
  const QImage img = ReadPicture("ObjGiftPict");
  ASSERT_FALSE(img.isNull());
  for (const Gift& g : gifts) {
    const int y = 8 * g.row;
    // x and dy are offsets inside the gift's 8 by 8 cell.
    auto drawn = [&](int x, int dy) { return !IsEmpty(img.pixel(x, y + dy)); };
    // A cross reaches the corners, a diamond the edge midpoints and the cells
    // between them, a plus only the edge midpoints.
    Shape seen = drawn(1, 1) && !drawn(4, 0) ? Cross : drawn(2, 1) && drawn(1, 2) ? Diamond : Plus;
    EXPECT_EQ(seen, g.shape) << "gift type " << g.row;
    // Every shape except the cross must reach the top midpoint.
    EXPECT_TRUE(drawn(4, 0) || g.shape == Cross) << "gift type " << g.row;
    // The hue is read at the cell's centre pixel (4, 4).
    const int hue = QColor(img.pixel(4, y + 4)).hue();
    // Hue distance wraps around 360 degrees. Red read as 355 against 5 gives apart 350, then
    // min(350, 10) = 10, which is within the 25 allowed.
    const int apart = std::abs(hue - g.hue) % 360;
    EXPECT_LE(std::min(apart, 360 - apart), 25) << "gift type " << g.row << " has hue " << hue;
  }
}

// The grid reads slots at these cells (row * 7 + column); every other cell is
// inert and must not look like a key.
TEST(SheetLayout, KeyGridShowsKeysExactlyOnTheSixSlotCells) {
  const QImage img = ReadPicture("KeyConfigPict");
  ASSERT_FALSE(img.isNull());
  const std::set<int> slotCells = {17, 19, 25, 11, 22, 8};  // left, right, down, up, fire, sixth
  // Cell 0 of each half is the reference for the look of a cell without a key.
  const int inert = 0;                                      // cell (0, 0) is no slot
  for (int half = 0; half < 2; ++half) {
    for (int cell = 0; cell < 35; ++cell) {
      // The cell index is row * 7 + column. Cell 17 lands at x 96, y 64, or at y 224 in the lower
      // half.
      const int x = 32 * (cell % 7), y = 160 * half + 32 * (cell / 7);
      const int inertX = 32 * (inert % 7), inertY = 160 * half + 32 * (inert / 7);
      // A cell that matches cell 0 of its own half shows no key. Exactly the six slot cells must
      // differ from it.
      const bool looksInert = CellsAlike(img, x, y, inertX, inertY, 32, 32);
      EXPECT_EQ(looksInert, slotCells.count(cell) == 0) << "cell " << cell << (half ? " (highlighted)" : "")
                                                        << (looksInert ? " shows no key" : " shows a key");
    }
  }
}

// The selector takes an open area's label from x 50 and a locked one's from
// x 0: the open look must be the brighter one.
TEST(SheetLayout, AreaMenuHasTheLockedLookLeftAndTheOpenLookRight) {
  const QImage img = ReadPicture("AreaMenuPict");
  ASSERT_FALSE(img.isNull());
  // Sums grey levels over a 50 by 16 label. The largest possible sum is 255 * 800 = 204000, which
  // fits in a long.
  auto brightness = [&](int x0, int y0) {
    long sum = 0;
    for (int y = y0; y < y0 + 16; ++y)
      for (int x = x0; x < x0 + 50; ++x) sum += qGray(img.pixel(x, y));
    return sum;
  };
  for (int row = 0; row < 5; ++row) {
    // The right-hand label, at x 50, must be brighter in each of the five rows.
    EXPECT_GT(brightness(50, 16 * row), brightness(0, 16 * row)) << "Area-" << row + 1;
  }
}

TEST(SheetLayout, DigitStripsHoldElevenDifferentGlyphs) {
  for (const char* name : {"DigitPPict", "DigitFPict"}) {
    const QImage img = ReadPicture(name);
    ASSERT_FALSE(img.isNull()) << name;
    // The strip is split into 11 equal glyph heights. Any remainder pixels at the bottom are not
    // compared.
    const int h = img.height() / 11;
    // At least 6 pixels per glyph, so the strip must be at least 66 pixels tall.
    ASSERT_GE(h, 6) << name;
    for (int i = 0; i < 11; ++i) {
      for (int j = i + 1; j < 11; ++j) {
        // Each pair of glyphs is compared across the strip's full width.
        EXPECT_FALSE(CellsAlike(img, 0, h * i, 0, h * j, img.width(), h))
            << name << " glyphs " << i << ", " << j;
      }
    }
  }
}

}  // namespace
}  // namespace assets_test
