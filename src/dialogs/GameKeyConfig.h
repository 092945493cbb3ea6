#pragma once
#include <array>
#include <memory>

#include "support/KeyInput.h"
#include "support/KeySlots.h"
#include "support/OffscreenCanvas.h"

// The key-assignment grid of the key-configuration window: a fixed 7 x 5
// picture of key cells, six of which are the key slots. Once per tick of the
// window's clock the next key pressed goes to the slot under the pointer, with
// a beep. The codes themselves are never drawn.
class GameKeyConfig : public OffscreenCanvas {
 public:
  // Key slots: the shared KeySlot order of the preference string and the fighter.
  enum KeySlot {
    SlotLeft = kKeyLeft,
    SlotRight = kKeyRight,
    SlotDown = kKeyDown,
    SlotUp = kKeyUp,
    SlotFire = kKeyFire,
    SlotSixth = kKeySixth
  };
  static constexpr int kSlotCount = kKeySlotCount;
  static constexpr int kColumns = 7;
  static constexpr int kRows = 5;
  static constexpr int kCellSize = 32;
  static constexpr int kGridWidth = kColumns * kCellSize;  // 224
  static constexpr int kGridHeight = kRows * kCellSize;    // 160

  GameKeyConfig();
  ~GameKeyConfig() override;

  // The key slot (0..5) whose cell this is, or -1 for any other cell number.
  static int SlotOfCell(int cell);

  virtual void SetKeyCode(int left, int right, int down, int up, int fire, int sixth);
  virtual int GetKeyCode(int slot);
  virtual void ConfigStep();

  // Read-outs for the window and tests.
  int RefCursorX() const { return CurrentCursorX; }
  int RefCursorY() const { return CurrentCursorY; }

 protected:
  virtual void TestCursor();
  void PaintOffscreen() override;
  void Initialize() override;

  KeyCodes ItsKeyCodeTable{};
  int CurrentCursorX = -1;
  int CurrentCursorY = -1;
  std::unique_ptr<KeyScanner> ItsKeyScanner;
};
