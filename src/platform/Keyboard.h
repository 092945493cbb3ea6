#pragma once

// Asynchronous key state by the original platform's virtual key codes 0..127
// (0 "A", 1 "S", ... 36 Return, 48 Tab, 49 Space, 53 Escape, 56 Shift,
// 123 left, 124 right, 125 down, 126 up, ...).
namespace platform {

inline constexpr int kKeyCodeCount = 128;

class KeyboardState {
 public:
  virtual ~KeyboardState() = default;
  // Whether the key is held now; any code outside 0..127 answers false.
  virtual bool AsyncKeyDown(int code) const = 0;
  virtual bool ShiftKey() const = 0;
  virtual bool ControlKey() const = 0;
  virtual bool OptionKey() const = 0;   // Alt
  virtual bool CommandKey() const = 0;  // Meta
};

// Held keys set by hand; for tests and replays.
class FakeKeyboard : public KeyboardState {
 public:
  bool AsyncKeyDown(int code) const override { return code >= 0 && code < kKeyCodeCount && held_[code]; }
  bool ShiftKey() const override { return shift; }
  bool ControlKey() const override { return control; }
  bool OptionKey() const override { return option; }
  bool CommandKey() const override { return command; }

  void Press(int code) {
    if (code >= 0 && code < kKeyCodeCount) held_[code] = true;
  }
  void Release(int code) {
    if (code >= 0 && code < kKeyCodeCount) held_[code] = false;
  }
  void ReleaseAll() {
    for (bool& k : held_) k = false;
    shift = control = option = command = false;
  }

  bool shift = false, control = false, option = false, command = false;

 private:
  bool held_[kKeyCodeCount] = {};
};

// The state every KeyScanner reads. Without an installed one nothing is held.
// The window layer installs the state its event filter keeps; tests install a
// FakeKeyboard. The caller keeps ownership; nullptr restores "nothing held".
KeyboardState& Keyboard();
void SetKeyboard(KeyboardState* state);

}  // namespace platform
