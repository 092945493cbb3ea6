#include "dialogs/GameKeyConfig.h"

#include "assets/Pictures.h"
#include "dialogs/DialogSounds.h"

namespace {
// The cell of each key slot, in slot order: left, right, down, up, fire, sixth.
// Cell number = row * 7 + column; the directions form a cross around
// column 4, row 2, and fire stands below the sixth key in column 1.
constexpr std::array<int, GameKeyConfig::kSlotCount> kSlotCells = {17, 19, 25, 11, 22, 8};
}  // namespace

GameKeyConfig::GameKeyConfig() = default;
GameKeyConfig::~GameKeyConfig() = default;

int GameKeyConfig::SlotOfCell(int cell) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (kSlotCells[slot] == cell) return slot;
  }
  return -1;
}

void GameKeyConfig::SetKeyCode(int left, int right, int down, int up, int fire, int sixth) {
  ItsKeyCodeTable[kKeyLeft] = left;
  ItsKeyCodeTable[kKeyRight] = right;
  ItsKeyCodeTable[kKeyDown] = down;
  ItsKeyCodeTable[kKeyUp] = up;
  ItsKeyCodeTable[kKeyFire] = fire;
  ItsKeyCodeTable[kKeySixth] = sixth;
}

int GameKeyConfig::GetKeyCode(int slot) {
  if (slot < 0 || slot >= kSlotCount) return 0;
  return ItsKeyCodeTable[slot];
}

void GameKeyConfig::Initialize() {
  ItsKeyScanner = std::make_unique<KeyScanner>();
  CurrentCursorX = -1;
  CurrentCursorY = -1;
}

void GameKeyConfig::TestCursor() {
  const int x = MouseX() - Left;
  const int y = MouseY() - Top;
  if (x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight) {
    CurrentCursorX = x / kCellSize;
    CurrentCursorY = y / kCellSize;
  } else {
    CurrentCursorX = -1;
    CurrentCursorY = -1;
  }
}

void GameKeyConfig::ConfigStep() {
  TestCursor();
  // A grid that never opened has no scanner yet: nothing to read.
  const int k = ItsKeyScanner ? ItsKeyScanner->ScanKeyDown() : -1;
  if (k >= 0) {
    // Off the grid this gives -8, which is no slot: the press is used up.
    const int slot = SlotOfCell(CurrentCursorY * kColumns + CurrentCursorX);
    if (slot >= 0) {
      ItsKeyCodeTable[slot] = k;
      PlayBeepNow();
    }
  }
  PaintOffscreen();
  RefreshPicture(false);
}

void GameKeyConfig::PaintOffscreen() {
  if (!OffscreenGraphics) return;
  Graphics& g = *OffscreenGraphics;
  const PicturePtr sheet = KeyConfigPict();  // none draws nothing
  g.DrawPicture(sheet, 0, 0, kGridWidth, kGridHeight, 0, 0, kGridWidth, kGridHeight);
  if (CurrentCursorX >= 0) {
    const int x = kCellSize * CurrentCursorX;
    const int y = kCellSize * CurrentCursorY;
    // The lower half of the sheet holds every cell in its highlighted look.
    g.DrawPicture(sheet, x, y, kCellSize, kCellSize, x, y + kGridHeight, kCellSize, kCellSize);
  }
}
