/*
 * Checks Picture pixel storage and Graphics drawing by drawing into small white pictures and
 * comparing exact pixels, so any antialiasing or blending shows as a failure. Render turns a
 * picture into rows of '#' and '.', letting expected shapes be written as strings. The tests cover
 * pen geometry for lines, rectangles and ovals, transparent white and grey masks in DrawPicture,
 * source rectangles scaled by nearest pixel, clipping, text, and a Graphics drawing through a
 * QPainter onto an image.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

// The picture's pixels as text: '#' for the colour, '.' for anything else.
std::string Render(const Picture& p, Color c) {
  // One text row per picture row, each ended by a newline, so a 6x4 picture gives four lines of
  // six characters.
  std::string out;
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) out += p.Pixel(x, y) == c ? '#' : '.';
    out += '\n';
  }
  return out;
}

PicturePtr Blank(int w, int h) {
  // EXPECT only records a failure when creation gives null; the null pointer is still returned.
  PicturePtr p = Picture::Create(w, h, 32);
  EXPECT_TRUE(p);
  return p;
}

}  // namespace

TEST(Picture, CreateRefusesEmptySizesAndKeepsKnownDepths) {
  // A zero or negative width or height gives no picture.
  EXPECT_FALSE(Picture::Create(0, 10, 32));
  EXPECT_FALSE(Picture::Create(10, -1, 32));
  struct Case {
    int asked, kept;
  } cases[] = {{1, 1}, {8, 8}, {16, 16}, {24, 24}, {32, 32}, {0, 32}, {4, 32}, {64, 32}};
  for (auto c : cases) EXPECT_EQ(Picture::Create(2, 2, c.asked)->Depth(), c.kept) << "depth " << c.asked;
}

TEST(Picture, StartsWhiteAndReadsNothingOutside) {
  PicturePtr p = Blank(3, 2);
  EXPECT_EQ(p->Pixel(0, 0), kPureWhite);
  EXPECT_EQ(p->Pixel(2, 1), kPureWhite);
  // Coordinates outside the picture read as 0 instead of reaching past the pixel buffer.
  EXPECT_EQ(p->Pixel(3, 0), 0u);
  EXPECT_EQ(p->Pixel(-1, 0), 0u);
}

TEST(Graphics, LinesAreThePenRectangleDraggedAlongThem) {
  struct Case {
    int pw, ph, x1, y1, x2, y2;
    const char* expected;
  } cases[] = {
      {1, 1, 1, 1, 4, 1, "......\n.####.\n......\n......\n"},
      {2, 2, 1, 1, 3, 1, "......\n.####.\n.####.\n......\n"},
      {1, 1, 4, 3, 1, 0, ".#....\n..#...\n...#..\n....#.\n"},
      {2, 1, 0, 0, 2, 2, "##....\n.##...\n..##..\n......\n"},
      {1, 2, 2, 2, 2, 0, "..#...\n..#...\n..#...\n..#...\n"},
  };
  for (const auto& c : cases) {
    // Each case draws on a fresh 6x4 picture so earlier lines cannot leak into its result.
    PicturePtr p = Blank(6, 4);
    Graphics& g = p->GraphicsContext();
    g.ForeColor = 0xFF0000;
    g.PenWidth = c.pw;
    g.PenHeight = c.ph;
    g.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Render(*p, 0xFF0000), c.expected)
        << "pen " << c.pw << "x" << c.ph << " line " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST(Graphics, RectFrameLiesInsideItsBox) {
  PicturePtr p = Blank(7, 6);
  Graphics& g = p->GraphicsContext();
  g.ForeColor = 0x00FF00;
  g.PenWidth = 2;
  // The arguments are left, top, width, height: the frame fills columns 1 to 5 and rows 1 to 4,
  // with the 2-pixel pen making the sides two wide and the 1-pixel pen height keeping top and
  // bottom one high.
  g.DrawRect(1, 1, 5, 4);
  EXPECT_EQ(Render(*p, 0x00FF00),
            ".......\n"
            ".#####.\n"
            ".##.##.\n"
            ".##.##.\n"
            ".#####.\n"
            ".......\n");
}

TEST(Graphics, OvalFrameStaysInsideItsBoxAndTouchesEverySide) {
  for (int size : {5, 8, 13, 32}) {
    for (int pen : {1, 2, 3}) {
      PicturePtr p = Blank(size + 4, size + 4);
      Graphics& g = p->GraphicsContext();
      g.ForeColor = 0x0000FF;
      g.PenWidth = pen;
      g.PenHeight = pen;
      // The box spans 2 to size+1 on both axes, which the min and max checks below must hit
      // exactly.
      g.DrawOval(2, 2, size, size);
      int minX = 1000, minY = 1000, maxX = -1, maxY = -1;
      for (int y = 0; y < size + 4; ++y)
        for (int x = 0; x < size + 4; ++x)
          if (p->Pixel(x, y) == 0x0000FF) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
          }
      EXPECT_EQ(minX, 2) << "size " << size << " pen " << pen;
      EXPECT_EQ(minY, 2) << "size " << size << " pen " << pen;
      EXPECT_EQ(maxX, size + 1) << "size " << size << " pen " << pen;
      EXPECT_EQ(maxY, size + 1) << "size " << size << " pen " << pen;
      // The hollow check runs only when the box is wider than both pen thicknesses plus two; size
      // 5 with pen 2 gives 5 > 6, false, so it is skipped.
      if (size > 2 * pen + 2) {
        EXPECT_NE(p->Pixel(2 + size / 2, 2 + size / 2), 0x0000FFu) << "the frame is hollow, size " << size;
      }
    }
  }
}

TEST(Graphics, FillOvalIsSymmetricWithoutAntialiasing) {
  PicturePtr p = Blank(10, 10);
  Graphics& g = p->GraphicsContext();
  g.ForeColor = 0x123456;
  g.FillOval(0, 0, 10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const Color c = p->Pixel(x, y);
      ASSERT_TRUE(c == 0x123456 || c == kPureWhite) << "no blended pixel at " << x << "," << y;
      // Comparing with 9 - x and 9 - y mirrors the pixel across both axes of the 10x10 fill.
      EXPECT_EQ(c, p->Pixel(9 - x, y));
      EXPECT_EQ(c, p->Pixel(x, 9 - y));
    }
  EXPECT_EQ(p->Pixel(0, 0), kPureWhite);
  EXPECT_EQ(p->Pixel(5, 5), 0x123456u);
}

TEST(Graphics, TransparentWhiteIsNotDrawn) {
  PicturePtr sprite = Blank(2, 1);
  // setPixel writes ARGB straight into the underlying image; 0xFFFF0000 is opaque red, and the
  // second pixel stays white from Blank.
  sprite->Image().setPixel(0, 0, 0xFFFF0000u);  // red, then white
  PicturePtr field = Blank(2, 1);
  field->GraphicsContext().ForeColor = 0x000000;
  field->GraphicsContext().FillRect(0, 0, 2, 1);

  field->GraphicsContext().DrawPicture(sprite, 0, 0);
  EXPECT_EQ(field->Pixel(1, 0), kPureWhite) << "without the flag white is drawn";

  // The field is refilled black so the second draw starts from the same state as the first.
  field->GraphicsContext().FillRect(0, 0, 2, 1);
  // With flag 1 pure white pixels of the sprite are skipped, leaving the black field visible.
  sprite->SetTransparent(1);
  field->GraphicsContext().DrawPicture(sprite, 0, 0);
  EXPECT_EQ(field->Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(field->Pixel(1, 0), 0x000000u) << "with flag 1 white is see-through";
}

TEST(Graphics, GreyMaskKeepsSixtyPercentOfWhatLiesBelow) {
  PicturePtr field = Blank(4, 1);
  field->GraphicsContext().ForeColor = RGB(200, 100, 50);
  field->GraphicsContext().FillRect(0, 0, 4, 1);
  PicturePtr dim = Blank(4, 1);
  dim->GraphicsContext().ForeColor = 0x000000;
  dim->GraphicsContext().FillRect(0, 0, 4, 1);
  // 0x999999 is 153 of 255 per channel, 60 percent: 200, 100 and 50 below become 120, 60 and 30
  // over the black sprite.
  dim->Mask().GraphicsContext().ForeColor = 0x999999;
  dim->Mask().GraphicsContext().FillRect(0, 0, 4, 1);
  field->GraphicsContext().DrawPicture(dim, 0, 0);
  EXPECT_EQ(field->Pixel(0, 0), RGB(120, 60, 30));

  // Changing the mask afterwards is seen by the next draw.
  dim->Mask().GraphicsContext().ForeColor = 0x000000;
  // Only pixel 0's mask turns black; pixel 1 is drawn a second time under 60 percent, so 120, 60,
  // 30 become 72, 36, 18.
  dim->Mask().GraphicsContext().FillRect(0, 0, 1, 1);
  field->GraphicsContext().DrawPicture(dim, 0, 0);
  EXPECT_EQ(field->Pixel(0, 0), 0x000000u) << "a black mask covers all";
  EXPECT_EQ(field->Pixel(1, 0), RGB(72, 36, 18));
}

TEST(Graphics, SourceRectanglesAreCutAndScaledByNearestPixel) {
  PicturePtr sheet = Blank(4, 2);
  for (int x = 0; x < 4; ++x) {
    // Each sheet pixel encodes its own place as x * 0x10 + row, so the value read back names the
    // source pixel used.
    sheet->Image().setPixel(x, 0, 0xFF000000u | (x * 0x10));
    sheet->Image().setPixel(x, 1, 0xFF000000u | (x * 0x10 + 1));
  }
  PicturePtr out = Blank(4, 4);
  Graphics& g = out->GraphicsContext();
  // The destination rectangle comes first, then the source: one pixel from (2,1), whose value is
  // 0x21.
  g.DrawPicture(sheet, 0, 0, 1, 1, 2, 1, 1, 1);  // one cell, 1:1
  EXPECT_EQ(out->Pixel(0, 0), 0x21u);
  // A 2x2 source drawn into 4x4 doubles each pixel, so destination (2,0) shows source (1,0) = 0x10
  // and (3,3) shows source (1,1) = 0x11.
  g.DrawPicture(sheet, 0, 0, 4, 4, 0, 0, 2, 2);  // doubled
  EXPECT_EQ(out->Pixel(0, 0), 0x00u);
  EXPECT_EQ(out->Pixel(1, 1), 0x00u);
  EXPECT_EQ(out->Pixel(2, 0), 0x10u);
  EXPECT_EQ(out->Pixel(3, 3), 0x11u);
}

TEST(Graphics, DrawingIsClippedAtEveryEdge) {
  PicturePtr sprite = Blank(4, 4);
  sprite->GraphicsContext().ForeColor = 0xFF0000;
  sprite->GraphicsContext().FillRect(0, 0, 4, 4);
  PicturePtr field = Blank(5, 5);
  Graphics& g = field->GraphicsContext();
  // At (-2,-2) only the sprite's lower-right 2x2 shows, at (3,3) its upper-left 2x2, and the other
  // two positions lie wholly outside.
  for (auto [x, y] : {std::pair{-2, -2}, {3, 3}, {-10, 0}, {100, 100}}) g.DrawPicture(sprite, x, y);
  g.ForeColor = 0xFF0000;
  // This rectangle lies entirely above the picture and draws nothing; the line below fills all of
  // row 4.
  g.FillRect(-5, -5, 100, 1);
  g.DrawLine(-3, 4, 10, 4);
  EXPECT_EQ(Render(*field, 0xFF0000),
            "##...\n"
            "##...\n"
            ".....\n"
            "...##\n"
            "#####\n");
}

TEST(Graphics, NoPictureDrawsNothing) {
  PicturePtr field = Blank(2, 2);
  field->GraphicsContext().DrawPicture(PicturePtr(), 0, 0);
  // Both DrawPicture overloads accept a null picture and leave the field untouched.
  field->GraphicsContext().DrawPicture(nullptr, 0, 0, 2, 2, 0, 0, 1, 1);
  EXPECT_EQ(field->Pixel(1, 1), kPureWhite);
}

TEST(Graphics, TextIsDrawnInForeColorWithoutBlending) {
  PicturePtr p = Blank(80, 20);
  Graphics& g = p->GraphicsContext();
  g.ForeColor = 0x000000;
  g.TextSize = 12;
  g.DrawString("設定 Ab", 2, 14);
  int black = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) {
      const Color c = p->Pixel(x, y);
      // Every pixel must be exactly black or white; a grey edge would mean text was drawn with
      // antialiasing.
      ASSERT_TRUE(c == 0 || c == kPureWhite) << "blended pixel at " << x << "," << y;
      black += c == 0;
    }
  EXPECT_GT(black, 10);
  // StringWidth measures the UTF-8 string in the current text size, so more characters give a
  // wider result.
  EXPECT_GT(g.StringWidth("設定 Ab"), g.StringWidth("Ab"));
}

TEST(Graphics, OnAPainterDrawsTheSamePixels) {
  PicturePtr sprite = Blank(2, 2);
  sprite->Image().setPixel(0, 0, 0xFFFF0000u);
  sprite->Image().setPixel(1, 1, 0xFF0000FFu);
  sprite->SetTransparent(1);
  QImage window(6, 6, QImage::Format_RGB32);
  window.fill(0xFF000000u);
  {
    QPainter painter(&window);
    // Graphics draws through the painter onto a 6x6 image instead of through a Picture.
    Graphics g(painter, 6, 6);
    g.DrawPicture(sprite, 0, 0, 6, 6, 0, 0, 2, 2);  // tripled, nearest pixel
    g.ForeColor = 0x00FF00;
    g.PenWidth = 2;
    g.DrawLine(0, 5, 1, 5);
  }
  auto at = [&](int x, int y) { return window.pixel(x, y) & 0xFFFFFFu; };
  EXPECT_EQ(at(2, 2), 0xFF0000u);
  EXPECT_EQ(at(3, 3), 0x0000FFu);
  // Source pixel (1,0) is white and transparent, so the black window shows through the tripled
  // cell at x 3 to 5, y 0 to 2.
  EXPECT_EQ(at(5, 0), 0x000000u) << "transparent white stays see-through on screen";
  EXPECT_EQ(at(0, 4), 0x000000u);
  // The 2-pixel pen hangs right of the line's end at x 1, reaching x 2; x 3 is the sprite's blue
  // again.
  EXPECT_EQ(at(2, 5), 0x00FF00u) << "the pen hangs right";
  EXPECT_EQ(at(3, 5), 0x0000FFu);
}

TEST(Graphics, WrappedTextStartsOnTheBaselineAndStaysWithinTheWidth) {
  // As the message board draws: baseline 20, wrap width 100, from x 15.
  const std::string text = "警告：巨大な敵が接近中。ただちに迎撃せよ！";
  auto inkBox = [](const Picture& p) {
    struct {
      int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    } box;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x)
        if (p.Pixel(x, y) == 0) {
          box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
          box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
        }
    return box;
  };
  // The unwrapped reference is drawn on a wide picture, so its ink box shows where each glyph
  // lands without wrapping.
  PicturePtr line = Blank(400, 48);
  line->GraphicsContext().DrawString(text, 15, 20);
  const auto one = inkBox(*line);
  // Confirms the text really is wider than 100 pixels, otherwise the wrap would not be exercised.
  ASSERT_GE(one.maxX, 115) << "the text is wider than the wrap width";

  PicturePtr board = Blank(128, 48);
  board->GraphicsContext().DrawString(text, 15, 20, 100);
  const auto wrapped = inkBox(*board);
  // One pixel of slack allows glyph ink that starts just left of the pen position.
  EXPECT_GE(wrapped.minX, 15 - 1);
  EXPECT_LT(wrapped.maxX, 115) << "no line passes the wrap width";
  // The first two characters lie exactly where unwrapped text puts them.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(board->Pixel(x, y) == 0, line->Pixel(x, y) == 0) << "first line differs at " << x << "," << y;
  // Ink more than four pixels below the single line's lowest ink shows the text went on to further
  // lines.
  EXPECT_GT(wrapped.maxY, one.maxY + 4) << "the rest continues on further lines";
}
