#pragma once
#include <array>
#include <string>

// The six key slots of the fighter's key table, in the one order that the
// preference string stores, the key-configuration window fills, the fighter
// polls and the replay's key bits name; and the default codes.
enum KeySlot : int { kKeyLeft = 0, kKeyRight, kKeyDown, kKeyUp, kKeyFire, kKeySixth };
inline constexpr int kKeySlotCount = 6;
using KeyCodes = std::array<int, kKeySlotCount>;

// The platform's arrow keys (left, right, down, up), Shift to fire, Escape as
// the stored sixth.
inline constexpr KeyCodes kDefaultKeyCodes = {123, 124, 125, 126, 56, 53};

// The key codes as the preference string holds them: three digits each, in
// slot order (a code outside 0..999, only from a file altered by hand, is
// clamped so that the text stays 18 characters long).
inline std::string KeyCodesText(const KeyCodes& codes) {
  std::string s;
  for (int code : codes) {
    const int c = code < 0 ? 0 : (code > 999 ? 999 : code);
    s += static_cast<char>('0' + c / 100);
    s += static_cast<char>('0' + c / 10 % 10);
    s += static_cast<char>('0' + c % 10);
  }
  return s;
}
