#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "support/KeySlots.h"

class ApplPreferences;

// The layout of the 111-character preference string: fixed 1-based positions,
// no separators. Positions of the options, the key codes and the area block.
namespace prefs {

inline constexpr int kVolume = 1;
inline constexpr int kDataVersion = 2;
inline constexpr int kLoadDisplay = 3;
inline constexpr int kOpening = 4;
inline constexpr int kDifficulty = 5;
inline constexpr int kClockMode = 6;
inline constexpr int kKeyCodes = 11;   // six codes of three digits
inline constexpr int kAreaBlock = 41;  // area limit, ten records, ten clear marks
inline constexpr int kAreaBlockLength = 71;
inline constexpr int kLength = 111;

// "130120****" + the six key codes and twelve spare zeros + "1" and seventy "0".
extern const std::string kDefaultString;

// The decimal value of a text as the string's fields are read: leading
// blanks, an optional sign, then digits up to the first other character;
// text without digits reads 0. Saturates instead of overflowing.
int DecimalValue(std::string_view text);

// Completes a short string from the default and, when it was completed,
// migrates data of the old layout. Answers whether the string was completed.
bool CompleteAndMigrate(ApplPreferences& p);

// A clock mode of 0 becomes 1.
void NormaliseClockMode(ApplPreferences& p);

// The six key codes at positions 11 to 28, in key-slot order (left, right,
// down, up, fire, sixth).
KeyCodes ReadKeyCodes(ApplPreferences& p);

// Hands the area block to setRecord(record index, value): -1 the area limit,
// 0..9 the records, 10..19 the clear marks, in the order the selector takes them.
void ReadAreaBlock(ApplPreferences& p, const std::function<void(int, int)>& setRecord);

// The area block built from getRecord(record index), written in one piece at
// position 41 (a value too wide for its field makes the write not fit, and
// the store then keeps the old block).
void WriteAreaBlock(ApplPreferences& p, const std::function<int(int)>& getRecord);

// Lucky days, as month * 100 + day.
bool IsLuckyDay(int month, int day);

}  // namespace prefs
