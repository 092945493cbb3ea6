/*
 * Exercises the key-assignment grid without a window: seven columns by five rows of 32-pixel cells
 * placed at (2, 2), driven by a fake keyboard and a fake host whose pointer the test sets by hand.
 * Each ConfigStep reads the pointer and the keyboard. A newly seen key press over one of six slot
 * cells stores that code in the slot and beeps once. SetUp installs the keyboard, places the grid,
 * gives it the host and the Created callback, and only then opens it and sets the six codes. The
 * environment is installed with assets, so beeps can be counted and sheet colours read back.
 */
#include <gtest/gtest.h>

#include <array>

#include "DialogTestSupport.h"
#include "dialogs/GameKeyConfig.h"
#include "platform/Keyboard.h"

using namespace dialogs_test;

namespace {
// The comma expression runs InstallEnvironment(true) during static initialisation, so the test
// pictures, BeepSnd and the recording backend exist before any test opens a grid.
const bool kEnvironment = (InstallEnvironment(true), true);

// The grid as the window places it, opened headless with a fake host.
class GameKeyConfigTest : public testing::Test {
 protected:
  // The grid's top-left corner in window coordinates. Pointer positions add it, while pixels of
  // the offscreen picture do not.
  static constexpr int kLeft = 2;
  static constexpr int kTop = 2;

  // Created is assigned before Event_Open because the tests expect the offscreen picture to exist
  // as soon as the grid is open. The codes are set last, after opening.
  void SetUp() override {
    platform::SetKeyboard(&keyboard);
    grid.Left = kLeft;
    grid.Top = kTop;
    grid.Width = GameKeyConfig::kGridWidth;
    grid.Height = GameKeyConfig::kGridHeight;
    grid.SetHost(&host);
    grid.Created = [this] { grid.CreateOffscreen(8, true); };
    grid.Event_Open();
    grid.SetKeyCode(123, 124, 125, 126, 56, 53);
  }
  // Clears the global keyboard so no later code reaches this fixture's FakeKeyboard after it is
  // destroyed.
  void TearDown() override { platform::SetKeyboard(nullptr); }

  // Aims at the centre of a cell. For example, column 3, row 2 gives (2 + 96 + 16, 2 + 64 + 16) =
  // (114, 82).
  void PointAtCell(int column, int row) {
    host.mouseX = kLeft + 32 * column + 16;
    host.mouseY = kTop + 32 * row + 16;
  }
  // x = 302 lies past the grid's right edge at 2 + 7 * 32 = 226.
  void PointOffGrid() {
    host.mouseX = kLeft + 300;
    host.mouseY = kTop + 10;
  }
  // One key press seen by one tick, then released and seen released.
  void TapKey(int code) {
    // The two ticks matter: the release must be seen, or the next TapKey would find the key still
    // held and count no new press.
    keyboard.Press(code);
    grid.ConfigStep();
    keyboard.Release(code);
    grid.ConfigStep();
  }
  std::array<int, 6> Codes() {
    std::array<int, 6> c{};
    for (int i = 0; i < 6; ++i) c[i] = grid.GetKeyCode(i);
    return c;
  }
  // Reads the offscreen picture in grid coordinates at the cell's centre, so kLeft and kTop are
  // not added.
  Color PixelOfCell(int column, int row) {
    return grid.RefOffscreenPicture()->Pixel(32 * column + 16, 32 * row + 16);
  }

  platform::FakeKeyboard keyboard;
  FakeHost host;
  GameKeyConfig grid;
};

// The same codes SetUp passes to SetKeyCode, in slot order 0..5.
constexpr std::array<int, 6> kDefaults = {123, 124, 125, 126, 56, 53};
}  // namespace

// Cells are numbered row by row, so cell 17 is column 3, row 2. The codes are reset on every pass,
// so each check starts from kDefaults. Cells with no slot must leave every code alone and stay
// silent.
TEST_F(GameKeyConfigTest, EveryCellGivesAPressToItsSlotOrToNone) {
  // cell -> slot: left 17, right 19, down 25, up 11, fire 22, sixth key 8.
  struct Row {
    int cell;
    int slot;
  };
  const Row slotCells[] = {{17, 0}, {19, 1}, {25, 2}, {11, 3}, {22, 4}, {8, 5}};
  for (int cell = 0; cell < 35; ++cell) {
    int expected = -1;
    // Scans the whole table so the last matching row wins. Any cell not listed keeps -1.
    for (const Row& r : slotCells) expected = r.cell == cell ? r.slot : expected;
    EXPECT_EQ(GameKeyConfig::SlotOfCell(cell), expected) << "cell " << cell;

    grid.SetKeyCode(123, 124, 125, 126, 56, 53);
    const int beeps = BeepCount();
    PointAtCell(cell % 7, cell / 7);
    TapKey(7);
    std::array<int, 6> want = kDefaults;
    if (expected >= 0) want[expected] = 7;
    EXPECT_EQ(Codes(), want) << "press over cell " << cell;
    EXPECT_EQ(BeepCount() - beeps, expected >= 0 ? 1 : 0) << "beeps for cell " << cell;
  }
}

// A cell is (x - 2) / 32 within 7 by 5 cells. (33, 33) is offset 31, still cell 0. (34, 34) is
// offset 32, cell 1. (225, 161) is offset (223, 159), cell (6, 4). x = 226 or y = 162 is one past
// the edge, and x or y = 1 is left of or above it, so both give -1.
TEST_F(GameKeyConfigTest, ThePointerIsMappedToCellsWithinTheGridOnly) {
  struct Case {
    int x, y;  // in window coordinates; the grid starts at (2, 2)
    int column, row;
  };
  const Case cases[] = {
      {2, 2, 0, 0},       {33, 33, 0, 0},   {34, 34, 1, 1},     {225, 161, 6, 4},
      {226, 100, -1, -1}, {1, 100, -1, -1}, {100, 162, -1, -1}, {100, 1, -1, -1},
  };
  for (const Case& c : cases) {
    host.mouseX = c.x;
    host.mouseY = c.y;
    grid.ConfigStep();
    EXPECT_EQ(grid.RefCursorX(), c.column) << "pointer at " << c.x << "," << c.y;
    EXPECT_EQ(grid.RefCursorY(), c.row) << "pointer at " << c.x << "," << c.y;
  }
}

// A press first seen off the grid is used up. Moving onto a slot while the key is still held
// assigns nothing, although the cursor follows the pointer. Only a release followed by a new press
// assigns.
TEST_F(GameKeyConfigTest, APressUsedUpOffTheGridAssignsNothingLater) {
  PointOffGrid();
  keyboard.Press(12);
  grid.ConfigStep();
  PointAtCell(3, 2);  // the left slot, key still held
  grid.ConfigStep();
  grid.ConfigStep();
  EXPECT_EQ(Codes(), kDefaults);
  EXPECT_EQ(grid.RefCursorX(), 3);

  keyboard.Release(12);
  grid.ConfigStep();
  keyboard.Press(12);
  grid.ConfigStep();
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotLeft), 12) << "a new press assigns";
}

// Five ticks with the key held count as a single press.
TEST_F(GameKeyConfigTest, AHeldKeyAssignsOnceAndEachNewPressAgain) {
  PointAtCell(1, 3);  // fire
  const int beeps = BeepCount();
  keyboard.Press(49);
  for (int i = 0; i < 5; ++i) grid.ConfigStep();
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotFire), 49);
  EXPECT_EQ(BeepCount() - beeps, 1) << "held key beeps once";

  keyboard.Release(49);
  grid.ConfigStep();
  keyboard.Press(49);
  grid.ConfigStep();
  EXPECT_EQ(BeepCount() - beeps, 2) << "pressed again, beeps again";
}

// Only the lowest held code is read. While 40 is held, pressing 90 changes nothing. Pressing 20
// replaces the read code, so it counts as a new press. Releasing 20 makes 40 the read code again,
// and it is assigned once more.
TEST_F(GameKeyConfigTest, OnlyALowerSecondKeyIsSeenWhileOneIsHeld) {
  PointAtCell(4, 1);  // up
  keyboard.Press(40);
  grid.ConfigStep();
  keyboard.Press(90);  // higher: hidden by the held 40
  grid.ConfigStep();
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotUp), 40);
  keyboard.Press(20);  // lower: a new press
  grid.ConfigStep();
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotUp), 20);
  keyboard.Release(20);  // 40 is the lowest held again
  grid.ConfigStep();
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotUp), 40);
}

// No code in 0..127 is refused. Assigning a code already held by another slot does not clear that
// other slot.
TEST_F(GameKeyConfigTest, AnyCodeIsTakenAndMayStandInSeveralSlots) {
  // Return, Tab, space, Escape, Shift and the table's ends included.
  for (int code : {0, 36, 48, 49, 53, 56, 127}) {
    PointAtCell(5, 2);  // right
    TapKey(code);
    EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotRight), code);
  }
  PointAtCell(1, 1);  // sixth key
  TapKey(127);
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotRight), 127);
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotSixth), 127);
}

// The highlight is taken from the sheet's lower half, the plain look from its upper half. Cell 34,
// at column 6, row 4, holds no slot, yet it is the only cell drawn highlighted.
TEST_F(GameKeyConfigTest, OnlyTheCellUnderThePointerIsHighlighted) {
  ASSERT_TRUE(grid.RefOffscreenPicture());
  EXPECT_EQ(PixelOfCell(0, 0), kSheetNormal) << "the plain sheet after opening";

  PointAtCell(6, 4);  // no slot: every cell highlights
  grid.ConfigStep();
  for (int cell = 0; cell < 35; ++cell) {
    const Color want = cell == 34 ? kSheetHighlighted : kSheetNormal;
    EXPECT_EQ(PixelOfCell(cell % 7, cell / 7), want) << "cell " << cell;
  }
  const int repaints = host.repaints;
  PointOffGrid();
  grid.ConfigStep();
  EXPECT_EQ(PixelOfCell(6, 4), kSheetNormal) << "off the grid nothing is highlighted";
  EXPECT_GT(host.repaints, repaints) << "every tick asks for a repaint";
}
