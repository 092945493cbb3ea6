/*
 * Reads, migrates and writes fields of the fixed-layout preference string held by an
 * ApplPreferences store, each addressed by 1-based position and length. CompleteAndMigrate fills a
 * short string from kDefaultString and moves old-layout data. Numeric fields are parsed by
 * DecimalValue, and WriteAreaBlock stores its rebuilt block only at full width.
 */
#include "app/PreferenceString.h"

#include <climits>
#include <cstdio>

#include "engine/GameCodes.h"
#include "support/ApplPreferences.h"

namespace prefs {

const std::string kDefaultString = std::string("130120****") + KeyCodesText(kDefaultKeyCodes) +
                                   std::string(12, '0') + "1" + std::string(70, '0');

int DecimalValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  // Example: " -42x" skips the blank, takes the sign, reads 4 then 42 and stops at x, answering
  // -42.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Only the magnitude is clamped, so a long negative number answers -INT_MAX rather than
    // INT_MIN.
    if (value > INT_MAX) {
      value = INT_MAX;
      break;
    }
  }
  return static_cast<int>(negative ? -value : value);
}

bool CompleteAndMigrate(ApplPreferences& p) {
  if (!p.DefaultData(kDefaultString)) return false;
  if (p.GetPartData(kDataVersion, 1) == "1") {
    // Old data kept area 2's record under area 1: shift it one area up.
    const std::string oldRecord = p.GetPartData(48, 6);
    // Writing six zeros at 48, the start of record 1 (42 + 6 * 1 in ReadAreaBlock's layout),
    // pushes the old record to 54, which is record 2.
    p.SetPartData("000000" + oldRecord, 48);
    if (p.GetPartData(kAreaBlock, 1) == "0") {
      p.SetPartData("2", kAreaBlock);
    } else {
      p.SetPartData("3", kAreaBlock);
      p.SetPartData("9", 104);
    }
    p.SetPartData("2", kDataVersion);
  }
  if (p.GetPartData(kDifficulty, 1) == "*") p.SetPartInteger(DifficultyLevelCode::kNormal, kDifficulty, 1);
  return true;
}

void NormaliseClockMode(ApplPreferences& p) {
  if (p.GetPartInteger(kClockMode, 1) == 0) p.SetPartInteger(1, kClockMode, 1);
}

KeyCodes ReadKeyCodes(ApplPreferences& p) {
  const std::string text = p.GetPartData(kKeyCodes, 3 * kKeySlotCount);
  KeyCodes codes{};
  for (int i = 0; i < kKeySlotCount; ++i) {
    const size_t at = 3 * static_cast<size_t>(i);
    // A slot past the end of the read text reads 0, and a short last slot reads only the digits it
    // has.
    codes[i] = at < text.size() ? DecimalValue(std::string_view(text).substr(at, 3)) : 0;
  }
  return codes;
}

namespace {
int FieldValue(const std::string& block, int pos, int len) {
  // Turns a 1-based string position into an offset in the block: position 41 is offset 0, and 48
  // is offset 7.
  const size_t at = static_cast<size_t>(pos - kAreaBlock);
  if (at >= block.size()) return 0;
  return DecimalValue(std::string_view(block).substr(at, static_cast<size_t>(len)));
}
}  // namespace

void ReadAreaBlock(ApplPreferences& p, const std::function<void(int, int)>& setRecord) {
  const std::string block = p.GetPartData(kAreaBlock, kAreaBlockLength);
  setRecord(-1, FieldValue(block, kAreaBlock, 1));
  for (int i = 0; i <= 9; ++i) {
    setRecord(i, FieldValue(block, 42 + 6 * i, 6));
    setRecord(10 + i, FieldValue(block, 102 + i, 1));
  }
}

void WriteAreaBlock(ApplPreferences& p, const std::function<int(int)>& getRecord) {
  char buffer[32];
  std::string text;
  // The width comes to 1 + 10 * 6 + 10 * 1 = 71 only when the limit and every clear mark are
  // single digits and each record fits six characters.
  std::snprintf(buffer, sizeof buffer, "%d", getRecord(-1));
  text += buffer;
  for (int i = 0; i <= 9; ++i) {
    std::snprintf(buffer, sizeof buffer, "%06d", getRecord(i));
    text += buffer;
  }
  for (int i = 0; i <= 9; ++i) {
    std::snprintf(buffer, sizeof buffer, "%d", getRecord(10 + i));
    text += buffer;
  }
  // A block of the wrong width would shift every field after it: keep the old one.
  if (text.size() != static_cast<size_t>(kAreaBlockLength)) return;
  p.SetPartData(text, kAreaBlock);
}

bool IsLuckyDay(int month, int day) {
  // Packs the date into one number: 14 February is 2 * 100 + 14 = 214.
  switch (month * 100 + day) {
    case 101:
    case 303:
    case 505:
    case 707:
    case 909:
    case 1111:
    case 214:
      return true;
    default:
      return false;
  }
}

}  // namespace prefs
