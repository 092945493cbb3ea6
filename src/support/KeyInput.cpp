/*
 * KeyDispatcher maps the first character of a typed key to one of fifteen handlers through a table
 * of member pointers. KeyScanner polls the platform's asynchronous key state. ScanKeyDown reports
 * a key only when the lowest held code differs from the previous scan, and Reset clears that
 * memory.
 */
#include "KeyInput.h"

#include "platform/Keyboard.h"

std::string KeyDispatcher::VersionInfo() { return "2004-03-20,1"; }

std::string KeyDispatcher::AdjustWin32(const std::string& key) { return key; }

bool KeyDispatcher::KeyDispatch(const std::string& key) {
  std::string k = key;
  // With TenKeyArrow set, the digits 8, 6, 2 and 4 become the control codes that the table maps to
  // up, right, down and left.
  if (TenKeyArrow) {
    if (k == "8")
      k = std::string(1, char(30));
    else if (k == "6")
      k = std::string(1, char(29));
    else if (k == "2")
      k = std::string(1, char(31));
    else if (k == "4")
      k = std::string(1, char(28));
  }
  if (k.empty()) return false;

  struct Entry {
    int code;
    std::function<void()> KeyDispatcher::*event;
  };
  static constexpr Entry kTable[] = {
      {30, &KeyDispatcher::ArrowUp},   {29, &KeyDispatcher::ArrowRight}, {31, &KeyDispatcher::ArrowDown},
      {28, &KeyDispatcher::ArrowLeft}, {13, &KeyDispatcher::ReturnKey},  {3, &KeyDispatcher::EnterKey},
      {27, &KeyDispatcher::EscapeKey}, {8, &KeyDispatcher::DeleteKey},   {5, &KeyDispatcher::HelpKey},
      {127, &KeyDispatcher::DelKey},   {1, &KeyDispatcher::HomeKey},     {4, &KeyDispatcher::EndKey},
      {11, &KeyDispatcher::PageUp},    {12, &KeyDispatcher::PageDown},   {9, &KeyDispatcher::TabKey},
  };
  static_assert(std::size(kTable) == 15);

  // Only the first character counts. The unsigned cast keeps bytes above 127 from turning
  // negative.
  const int code = static_cast<unsigned char>(k[0]);
  for (const Entry& e : kTable) {
    if (e.code == code) {
      // A key found in the table answers true even when its handler is unset.
      if (const auto& handler = this->*e.event) handler();
      return true;
    }
  }
  return false;
}

KeyScanner::KeyScanner() { Reset(); }

void KeyScanner::Reset() { ItsPreviousKey = -1; }

bool KeyScanner::TestKey(int code) {
  const platform::KeyboardState& keys = platform::Keyboard();
  // Codes inside the key table are read from the asynchronous state, and 900 to 903 from the
  // modifier keys.
  if (code >= 0 && code < platform::kKeyCodeCount) return keys.AsyncKeyDown(code);
  switch (code) {
    case 900:
      return keys.ShiftKey();
    case 901:
      return keys.ControlKey();
    case 902:
      return keys.OptionKey();
    case 903:
      return keys.CommandKey();
    default:
      return false;  // no other code can be held, whatever its source
  }
}

int KeyScanner::ScanKey() {
  const platform::KeyboardState& keys = platform::Keyboard();
  // Answers the lowest code held, or -1 when no key is down.
  for (int code = 0; code < platform::kKeyCodeCount; ++code)
    if (keys.AsyncKeyDown(code)) return code;
  return -1;
}

int KeyScanner::ScanKeyDown() {
  const int k = ScanKey();
  // A held key is reported once. When all keys are released, -1 is stored, so the next press is
  // reported again.
  if (k == ItsPreviousKey) return -1;
  ItsPreviousKey = k;
  return k;
}

std::string KeyScanner::VersionInfo() { return "2011-11-21,1"; }
