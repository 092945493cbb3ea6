#include "Keyboard.h"

namespace platform {
namespace {
// Nothing held: what a headless run without a keyboard sees.
class NoKeyboard : public KeyboardState {
 public:
  bool AsyncKeyDown(int) const override { return false; }
  bool ShiftKey() const override { return false; }
  bool ControlKey() const override { return false; }
  bool OptionKey() const override { return false; }
  bool CommandKey() const override { return false; }
};

NoKeyboard g_none;
KeyboardState* g_state = nullptr;
}  // namespace

KeyboardState& Keyboard() { return g_state ? *g_state : g_none; }
void SetKeyboard(KeyboardState* state) { g_state = state; }

}  // namespace platform
