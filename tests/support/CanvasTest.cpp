/*
 * Tests an offscreen-backed canvas control and a counter that draws numbers from a strip of digit
 * cells. TraceCanvas records each hook it receives, so the order of opening, creating, painting
 * and disposing can be checked. CountingHost counts repaint and immediate-update requests and
 * reports a fixed window mouse position. Paint renders the control into a fresh 32-bit picture so
 * that single pixels can be tested. The counter tests build a synthetic strip whose cells carry
 * distinct colours, and Cells reads drawn cells back as digits, so placement and justification can
 * be compared as short strings.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "common/TempFolder.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "support/CounterPicture.h"
#include "support/OffscreenCanvas.h"

namespace {

// Records the hooks in order and paints its picture one colour.
class TraceCanvas : public OffscreenCanvas {
 public:
  // Names of the hooks in the order they ran; the tests compare the whole sequence or its last
  // entry.
  std::vector<std::string> trace;
  // PaintOffscreen fills with this value, and the tests look for it in painted screen pixels.
  Color fill = 0x336699;
  using OffscreenCanvas::ItsFixedHeight;
  using OffscreenCanvas::ItsFixedWidth;
  using OffscreenCanvas::OffscreenGraphics;
  using OffscreenCanvas::RefreshPicture;

 protected:
  void Initialize() override { trace.push_back("Initialize"); }
  void OffscreenCreated() override { trace.push_back("OffscreenCreated"); }
  void OffscreenDisposed() override { trace.push_back("OffscreenDisposed"); }
  // The 1000 x 1000 fill is larger than any picture made here, so the checked pixels, up to the
  // corner at 269,19, take the fill colour.
  void PaintOffscreen() override {
    trace.push_back("PaintOffscreen");
    OffscreenGraphics->ForeColor = fill;
    OffscreenGraphics->FillRect(0, 0, 1000, 1000);
  }
};

// Stands in for the window that holds the canvas, so the tests can count redraw requests without a
// real window.
class CountingHost : public platform::CanvasHost {
 public:
  int repaints = 0, updates = 0;
  void RequestRepaint() override { ++repaints; }
  void UpdateWindowNow() override { ++updates; }
  // With Left 100 and Top 40 in the coordinate test, this window position gives local coordinates
  // 30 and 5.
  int WindowMouseX() const override { return 130; }
  int WindowMouseY() const override { return 45; }
  void SetMouseCursorHidden(bool) override {}
};

// Paints the canvas into a picture of the control's size and answers it.
PicturePtr Paint(CanvasControl& c) {
  // The screen picture has the control's size, so a stretched offscreen picture can be checked at
  // the control's far corner.
  PicturePtr screen = Picture::Create(c.Width, c.Height, 32);
  c.Event_Paint(screen->GraphicsContext());
  return screen;
}

}  // namespace

TEST(OffscreenCanvas, OpensCreatesAndPaintsInOrder) {
  TraceCanvas canvas;
  CountingHost host;
  canvas.SetHost(&host);
  canvas.Width = 270;
  canvas.Height = 20;
  // Event_Open runs Initialize, then this callback; CreateOffscreen inside it adds
  // OffscreenCreated and PaintOffscreen, which gives the four-entry trace below.
  canvas.Created = [&] {
    canvas.trace.push_back("Created");
    canvas.CreateOffscreen(8, true);
  };
  // Before any offscreen picture exists, painting the control gives white.
  EXPECT_EQ(Paint(canvas)->Pixel(5, 5), kPureWhite) << "white before there is a picture";
  canvas.Event_Open();
  EXPECT_EQ(canvas.trace,
            std::vector<std::string>({"Initialize", "Created", "OffscreenCreated", "PaintOffscreen"}));
  // Opening asks for one repaint but no immediate window update; RefreshPicture(true) below adds
  // one of each.
  EXPECT_EQ(host.repaints, 1);
  EXPECT_EQ(host.updates, 0);
  ASSERT_TRUE(canvas.RefOffscreenAvail());
  // The requested depth 8 is kept, the width follows the control's 270, and the second argument
  // true shows up as UseOldRenderer.
  EXPECT_EQ(canvas.RefOffscreenPicture()->Depth(), 8);
  EXPECT_EQ(canvas.RefOffscreenPicture()->Width(), 270);
  EXPECT_TRUE(canvas.OffscreenGraphics->UseOldRenderer);
  EXPECT_EQ(Paint(canvas)->Pixel(269, 19), 0x336699u);
  canvas.RefreshPicture(true);
  EXPECT_EQ(host.repaints, 2);
  EXPECT_EQ(host.updates, 1) << "now: the window redraws at once";

  // Disposing runs the OffscreenDisposed hook, and painting falls back to white as before the
  // picture existed.
  canvas.DisposeOffscreen();
  EXPECT_EQ(canvas.trace.back(), "OffscreenDisposed");
  EXPECT_FALSE(canvas.RefOffscreenAvail());
  EXPECT_EQ(Paint(canvas)->Pixel(5, 5), kPureWhite);
}

TEST(OffscreenCanvas, UnsupportedDepthsBecome32AndNoPictureRunsNoHook) {
  // Depths 0, 4 and 64 are each replaced by 32, while 8 (in the previous test) and 32 are kept as
  // given.
  for (int depth : {0, 4, 64}) {
    TraceCanvas canvas;
    canvas.Width = 4;
    canvas.Height = 4;
    canvas.CreateOffscreen(depth, true);
    EXPECT_EQ(canvas.RefOffscreenPicture()->Depth(), 32) << depth;
  }
  TraceCanvas empty;  // zero size: no picture can be made
  // With no picture made, neither OffscreenCreated nor PaintOffscreen runs, so the trace stays
  // empty.
  empty.CreateOffscreen(32, true);
  EXPECT_FALSE(empty.RefOffscreenAvail());
  EXPECT_TRUE(empty.trace.empty());
  EXPECT_EQ(empty.RefOffscreenPicture(), nullptr);
}

TEST(OffscreenCanvas, AFixedSizeIsPaintedStretched) {
  TraceCanvas canvas;
  canvas.Width = 400;
  canvas.Height = 300;
  // Both fixed sizes set: the picture is made at 200 x 150 and painted stretched by two in each
  // direction onto the 400 x 300 control.
  canvas.ItsFixedWidth = 200;
  canvas.ItsFixedHeight = 150;
  canvas.CreateOffscreen(32, true);
  EXPECT_EQ(canvas.RefOffscreenPicture()->Width(), 200);
  canvas.OffscreenGraphics->ForeColor = 0xFF0000;
  // Source pixel 199,149 covers screen pixels 398 to 399 and 298 to 299 after doubling; screen 397
  // comes from source 198, which keeps the fill.
  canvas.OffscreenGraphics->FillRect(199, 149, 1, 1);
  const PicturePtr screen = Paint(canvas);
  EXPECT_EQ(screen->Pixel(398, 298), 0xFF0000u);
  EXPECT_EQ(screen->Pixel(399, 299), 0xFF0000u);
  EXPECT_EQ(screen->Pixel(397, 299), 0x336699u);
  // ScaledPosX maps a control coordinate back into the picture: 399 x 200 / 400 is 199.5, answered
  // as 199.
  EXPECT_EQ(canvas.ScaledPosX(399), 199);
  EXPECT_EQ(canvas.ScaledPosY(299), 149);

  TraceCanvas half;
  half.Width = 10;
  half.Height = 10;
  half.ItsFixedWidth = 5;  // only one of the two: the control's size
  half.CreateOffscreen(32, true);
  // With only the width fixed, the picture takes the control's 10 x 10 size.
  EXPECT_EQ(half.RefOffscreenPicture()->Width(), 10);
}

TEST(OffscreenCanvas, PointsAndMouseAreInTheControlsOwnCoordinates) {
  TraceCanvas canvas;
  CountingHost host;
  canvas.SetHost(&host);
  canvas.Left = 100;
  canvas.Top = 40;
  canvas.Width = 50;
  canvas.Height = 20;
  // Local mouse position is the host's window position minus Left and Top: 130 - 100 = 30 and 45 -
  // 40 = 5.
  EXPECT_EQ(canvas.GetMouseLocalX(), 30);
  EXPECT_EQ(canvas.GetMouseLocalY(), 5);
  struct Case {
    int x, y;
    bool in;
  } cases[] = {{0, 0, true}, {49, 19, true}, {50, 0, false}, {0, 20, false}, {-1, 0, false}};
  // The cases show half-open ranges: x from 0 to Width - 1 and y from 0 to Height - 1 are in; 50,
  // 20 and -1 are out.
  for (auto c : cases) EXPECT_EQ(canvas.IsPointIn(c.x, c.y), c.in) << c.x << "," << c.y;
}

namespace {
// A strip of eleven 8 x 10 cells; cell k is filled with the colour k + 1.
PicturePtr DigitStrip(int height = 110) {
  // Cell k covers rows 10k to 10k + 9 in colour k + 1, so no cell is white and cell 10, the minus,
  // has colour 11.
  PicturePtr strip = Picture::Create(8, height, 32);
  Graphics& g = strip->GraphicsContext();
  for (int k = 0; k < 11; ++k) {
    g.ForeColor = static_cast<Color>(k + 1);
    g.FillRect(0, k * 10, 8, 10);
  }
  return strip;
}

// The cells drawn along row y, as their digit (10 for the minus), from x0 in steps of 8.
std::string Cells(const Picture& target, int x0, int n, int y = 6) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    // Samples the middle of each cell: 4 pixels into its 8-pixel width and 5 rows below its top y.
    const Color c = target.Pixel(x0 + 8 * i + 4, y + 5);
    // White means nothing was drawn; colour 11 is the minus cell and any other colour c is the
    // digit c - 1.
    out += c == kPureWhite ? "." : c == 11 ? "-" : std::to_string(c - 1);
  }
  return out;
}
}  // namespace

TEST(CounterPicture, CellsComeFromTheStripAndStartInvisible) {
  // A strip 5 rows taller than eleven cells gives the same digits, so the cells are read from the
  // top in 10-row steps.
  for (int height : {110, 115}) {
    PicturePtr target = Picture::Create(100, 30, 32);
    // Right-justified at 65: four 8-wide digits cover x 33 to 64, so nothing is drawn at 65
    // itself.
    CounterPicture counter(target, DigitStrip(height), 65, 6, "R");
    counter.SetValue(1234, false);
    EXPECT_EQ(Cells(*target, 33, 4), "....") << "invisible at first";
    // Making the counter visible draws the value already set, with no further SetValue.
    counter.SetVisible(true);
    EXPECT_EQ(Cells(*target, 33, 4), "1234") << "strip height " << height;
    EXPECT_EQ(target->Pixel(65, 11), kPureWhite) << "the number ends at 65";
  }
}

TEST(CounterPicture, JustificationPlacesTheNumber) {
  struct Case {
    int value;
    const char* justify;
    int x, firstX;
    const char* cells;
  } cases[] = {
      {1234, "R", 65, 33, "1234"}, {-5, "R", 65, 49, "-5"}, {0, "R", 65, 57, "0"},
      {123, "C", 100, 88, "123"},  {42, "", 10, 10, "42"},  {42, "L", 10, 10, "42"},
  };
  // Right-justified numbers start at x minus 8 per cell (65 - 32 = 33, 65 - 16 = 49, 65 - 8 = 57);
  // centred 123 starts at 100 - 12 = 88; an empty justification acts as "L" and starts at x.
  for (const auto& c : cases) {
    PicturePtr target = Picture::Create(140, 30, 32);
    CounterPicture counter(target, DigitStrip(), c.x, 6, c.justify);
    counter.SetVisible(true);
    counter.SetValue(c.value, true);
    const int n = static_cast<int>(std::string(c.cells).size());
    EXPECT_EQ(Cells(*target, c.firstX, n), c.cells) << c.value << " " << c.justify;
    // The column just left of the first cell stays white, so nothing is drawn before the number.
    EXPECT_EQ(target->Pixel(c.firstX - 1, 11), kPureWhite) << c.value << " " << c.justify;
  }
}

TEST(CounterPicture, CentringPutsTheOddHalfPixelLeft) {
  PicturePtr strip = Picture::Create(7, 110, 32);
  // Every cell is colour 0 and 7 wide, so any drawn pixel reads 0 and the cell width comes from
  // the strip's width.
  strip->GraphicsContext().ForeColor = 0;
  strip->GraphicsContext().FillRect(0, 0, 7, 110);
  PicturePtr target = Picture::Create(140, 30, 32);
  CounterPicture counter(target, strip, 100, 0, "C");
  counter.SetVisible(true);
  counter.SetValue(123, false);
  EXPECT_EQ(target->Pixel(88, 0), kPureWhite);
  // Three 7-wide cells are 21 wide; centring at 100 gives 100 - 10.5, floored to 89, so the last
  // drawn column is 109.
  EXPECT_EQ(target->Pixel(89, 0), 0u) << "Floor(100 - 10.5) = 89";
  EXPECT_EQ(target->Pixel(109, 0), 0u);
  EXPECT_EQ(target->Pixel(110, 0), kPureWhite);
}

TEST(CounterPicture, RangeAndRecordsClampAndAnswer) {
  PicturePtr target = Picture::Create(100, 30, 32);
  CounterPicture counter(target, DigitStrip(), 65, 6, "R");
  counter.SetRange(0, 999999);
  counter.SetValue(999990, false);
  // 999990 + 50 is clamped to the maximum 999999.
  counter.Increase(50);
  EXPECT_EQ(counter.GetValue(), 999999);
  // TestHigh answers true for a value above the maximum and leaves the counter unchanged; the
  // maximum itself answers false.
  EXPECT_TRUE(counter.TestHigh(1000500) == true && counter.GetValue() == 999999);
  EXPECT_FALSE(counter.TestHigh(999999));
  counter.SetValue(3, false);
  // 3 - 10 is clamped to the minimum 0; TestLow answers the same way for a value below the
  // minimum.
  counter.Decrease(10);
  EXPECT_EQ(counter.GetValue(), 0);
  EXPECT_TRUE(counter.TestLow(-5));
  EXPECT_EQ(counter.GetValue(), 0);
  EXPECT_FALSE(counter.TestLow(0));
  counter.Increase1();
  counter.Increase1();
  counter.Decrease1();
  EXPECT_EQ(counter.GetValue(), 1);

  CounterPicture inverted(target, DigitStrip(), 65, 6, "R");
  // With the minimum above the maximum, 7 ends up at the maximum 5.
  inverted.SetRange(10, 5);
  inverted.SetValue(7, false);
  EXPECT_EQ(inverted.GetValue(), 5) << "min above max clamps to max";
}

TEST(CounterPicture, UnchangedValuesRedrawOnlyWhenForced) {
  PicturePtr target = Picture::Create(100, 30, 32);
  CounterPicture counter(target, DigitStrip(), 65, 6, "R");
  counter.SetVisible(true);
  target->GraphicsContext().ForeColor = kPureWhite;
  // Whitening the target shows whether SetValue redraws at all.
  target->GraphicsContext().FillRect(0, 0, 100, 30);
  // Setting the value it already holds without forcing draws nothing; forcing redraws the same
  // digit.
  counter.SetValue(0, false);
  EXPECT_EQ(Cells(*target, 57, 1), ".");
  counter.SetValue(0, true);
  EXPECT_EQ(Cells(*target, 57, 1), "0");
  counter.SetVisible(false);
  // A hidden counter takes the new value but leaves the earlier digits on the target.
  counter.SetValue(5, false);
  EXPECT_EQ(Cells(*target, 57, 1), "0") << "hidden: the old digits stay";
}

TEST(CounterPicture, TheLowestValueDrawsElevenCells) {
  PicturePtr target = Picture::Create(120, 30, 32);
  CounterPicture counter(target, DigitStrip(), 100, 6, "R");
  counter.SetVisible(true);
  // Written as -2147483647 - 1 because 2147483648 does not fit an int; the minus cell and ten
  // digits are 88 pixels wide, ending at 100, so the first cell starts at 12.
  counter.SetValue(-2147483647 - 1, false);
  EXPECT_EQ(Cells(*target, 12, 11), "-2147483648");
}
