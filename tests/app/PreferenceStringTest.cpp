/*
 * Tests the prefs functions that keep the application's settings as one fixed-layout character
 * string in an ApplPreferences store. They cover the 111-character default, completing and
 * migrating shorter strings, clock-mode normalisation, the six key-code fields, the area block
 * written and read by selector index, decimal parsing and the lucky-day check. Each test builds a
 * store from a literal string with Store, calls one or two prefs functions, then reads the string
 * back with GetData or GetPartData. GetPartData takes a one-based start and a length, so
 * GetPartData(6, 1) reads index 5 of the string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PreferenceString.h"
#include "support/ApplPreferences.h"

namespace {

// A store that never touches a file: the string is set by hand.
ApplPreferences Store(const std::string& data) {
  ApplPreferences p("Skerrivan-test-unused", "Skrv");
  p.SetData(data);
  return p;
}

// A version-"1" string shorter than the layout, with an old area-1 record.
std::string OldString(char areaLimit) {
  // The layout is version, one character, an eight-character header, six three-digit key codes and
  // twelve zeros, which is 40 characters. The area limit sits at index 40 (position 41), area 0's
  // record at positions 42 to 47 and area 1's at 48 to 53, so the string is 53 characters long.
  std::string s =
      "1"
      "1"
      "0120****"
      "123124125126056053"
      "000000000000";
  s += areaLimit;
  s += "000000"
       "123456";  // areas 0 and 1
  return s;       // ends inside area 2's record
}

// The string is a 10-character header, then 30 characters of six three-digit key codes and twelve
// zeros, then '1' and 70 zeros: 10 + 30 + 1 + 70 = 111.
TEST(PreferenceString, DefaultIsThe111CharacterLayout) {
  ASSERT_EQ(prefs::kDefaultString.size(), 111u);
  EXPECT_EQ(prefs::kDefaultString.substr(0, 10), "130120****");
  EXPECT_EQ(prefs::kDefaultString.substr(10, 30), "123124125126056053000000000000");
  EXPECT_EQ(prefs::kDefaultString.substr(40), "1" + std::string(70, '0'));
}

// CompleteAndMigrate answers true when it changed the string. Here the single character "1" is
// completed to the full default.
TEST(PreferenceString, FirstRunBecomesTheDefaultWithTimerMode) {
  ApplPreferences p = Store("1");  // what the application's open leaves
  EXPECT_TRUE(prefs::CompleteAndMigrate(p));
  prefs::NormaliseClockMode(p);
  std::string expected = prefs::kDefaultString;
  // The default's header "130120****" has '0' at index 5, and NormaliseClockMode raises a 0 there
  // to 1.
  expected[5] = '1';
  EXPECT_EQ(p.GetData(), expected);
  EXPECT_EQ(prefs::ReadKeyCodes(p), (std::array<int, 6>{123, 124, 125, 126, 56, 53}));
}

// A short string keeps the characters it has, and the rest comes from the default. "C3120" gains
// index 5 of the default, '0', so positions 1 to 6 read "C31200".
TEST(PreferenceString, ShortStringKeepsItsOwnCharacters) {
  ApplPreferences p = Store("C3120");
  EXPECT_TRUE(prefs::CompleteAndMigrate(p));
  EXPECT_EQ(p.GetData().size(), 111u);
  EXPECT_EQ(p.GetPartData(1, 6), "C31200");
}

// Migration shifts area 1's six digits to area 2 (position 54) and zeroes area 1 (position 48).
// With limit '5' it sets position 41 to "3", position 104 to "9" and position 2 from '1' to '2'.
TEST(PreferenceString, OldDataMovesArea1RecordToArea2AndOpensArea3) {
  ApplPreferences p = Store(OldString('5'));
  ASSERT_LT(p.GetData().size(), 111u);
  prefs::CompleteAndMigrate(p);
  EXPECT_EQ(p.GetPartData(48, 6), "000000") << "area 1";
  EXPECT_EQ(p.GetPartData(54, 6), "123456") << "area 2 holds the old area-1 record";
  EXPECT_EQ(p.GetPartData(41, 1), "3");
  EXPECT_EQ(p.GetPartData(104, 1), "9");
  EXPECT_EQ(p.GetPartData(2, 1), "2");
}

// With a stored limit of '0', position 41 becomes "2" and position 104 stays "0", unlike the '5'
// case above.
TEST(PreferenceString, OldDataWithAreaLimitZeroOpensArea2Only) {
  ApplPreferences p = Store(OldString('0'));
  prefs::CompleteAndMigrate(p);
  EXPECT_EQ(p.GetPartData(41, 1), "2");
  EXPECT_EQ(p.GetPartData(104, 1), "0");
}

// A string of 111 characters or more is left as it is and answers false: even the "tail" past the
// layout and a '*' at index 4 survive.
TEST(PreferenceString, FullLengthStringIsNeitherMigratedNorStarReplaced) {
  std::string s = prefs::kDefaultString;
  s[1] = '1';
  s[4] = '*';
  ApplPreferences p = Store(s + "tail");
  EXPECT_FALSE(prefs::CompleteAndMigrate(p));
  EXPECT_EQ(p.GetData(), s + "tail");
  // DecimalValue reads '*' as 0.
  EXPECT_EQ(prefs::DecimalValue(p.GetPartData(5, 1)), 0) << "the field then receives level 0";
}

// In a short string, a '*' at position 5 is replaced with '2' during completion.
TEST(PreferenceString, StarDifficultyOfAShortStringBecomesNormal) {
  ApplPreferences p = Store("1301*");
  prefs::CompleteAndMigrate(p);
  EXPECT_EQ(p.GetPartData(5, 1), "2");
}

// A digit other than 0 stays as it is (2 and 7). A '0' or a non-digit at position 6 becomes '1'.
TEST(PreferenceString, ClockModeZeroOrGarbageBecomesOneAndTwoStays) {
  const std::vector<std::pair<char, char>> cases = {{'0', '1'}, {'x', '1'}, {'2', '2'}, {'7', '7'}};
  for (const auto& [stored, expected] : cases) {
    std::string s = prefs::kDefaultString;
    s[5] = stored;
    ApplPreferences p = Store(s);
    prefs::NormaliseClockMode(p);
    EXPECT_EQ(p.GetPartData(6, 1), std::string(1, expected)) << "stored " << stored;
  }
}

// Each key code is three characters read with DecimalValue: "abc" gives 0, "124" gives 124, "-01"
// gives -1, "999" gives 999, " 12" gives 12 and "x05" gives 0.
TEST(PreferenceString, KeyFieldsThatHoldNoNumberReadZero) {
  std::string s = prefs::kDefaultString;
  s.replace(10, 18, "abc124-01999 12x05");
  ApplPreferences p = Store(s);
  EXPECT_EQ(prefs::ReadKeyCodes(p), (std::array<int, 6>{0, 124, -1, 999, 12, 0}));
}

// "13012" ends before the first key field at position 11, so all six fields read as empty and give
// 0.
TEST(PreferenceString, KeyCodesOfATruncatedStringReadZero) {
  ApplPreferences p = Store("13012");
  EXPECT_EQ(prefs::ReadKeyCodes(p), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

// Selector -1 is the area limit at position 41. Selectors 0 to 9 are the six-digit area records,
// and 10 to 19 their clear marks, which are given values 7 to 9. For example, i = 3 gives 333333 +
// 3 = 333336. Overriding i = 1 to 999999 and i = 2 to 0 shows where areas 1 and 2 land: positions
// 48 and 54.
TEST(PreferenceString, AreaBlockRoundTripsThroughTheSelectorIndices) {
  std::vector<int> records(21, 0);  // index + 1: -1..19
  for (int i = -1; i <= 19; ++i) records[i + 1] = i < 0 ? 4 : (i < 10 ? 111111 * (i % 9) + i : (i % 3) + 7);
  records[1 + 1] = 999999;
  records[2 + 1] = 0;
  ApplPreferences p = Store(prefs::kDefaultString);
  prefs::WriteAreaBlock(p, [&](int i) { return records[i + 1]; });
  EXPECT_EQ(p.GetPartData(48, 6), "999999");
  EXPECT_EQ(p.GetPartData(54, 6), "000000");
  EXPECT_EQ(p.GetPartData(41, 1), "4");
  std::vector<int> read(21, -7);
  std::vector<int> order;
  // ReadAreaBlock calls back with (selector, value). The order is -1 first, then area 0's record
  // and its clear mark (10), then area 1's, and so on.
  prefs::ReadAreaBlock(p, [&](int i, int v) {
    read[i + 1] = v;
    order.push_back(i);
  });
  EXPECT_EQ(read, records);
  ASSERT_EQ(order.size(), 21u);
  EXPECT_EQ(order[0], -1);
  EXPECT_EQ(order[1], 0);
  EXPECT_EQ(order[2], 10) << "record, then clear mark, area by area";
  EXPECT_EQ(p.GetData().substr(0, 40), prefs::kDefaultString.substr(0, 40)) << "nothing before 41 moves";
}

// A value too wide for its field (1234567 in a six-digit record) or a negative limit makes
// WriteAreaBlock change nothing. This holds even for the "EXTRA" characters beyond position 111.
TEST(PreferenceString, TooWideAreaValueKeepsTheOldBlock) {
  std::string s = prefs::kDefaultString + "EXTRA";
  ApplPreferences p = Store(s);
  prefs::WriteAreaBlock(p, [](int i) { return i == 3 ? 1234567 : 0; });
  EXPECT_EQ(p.GetData(), s) << "a longer string must not have its tail shifted";
  prefs::WriteAreaBlock(p, [](int i) { return i == -1 ? -1 : 0; });
  EXPECT_EQ(p.GetData(), s);
}

// DecimalValue gives 0 for empty text or text with no leading digits. It accepts a leading space
// and a minus sign, stops at the first non-digit, and gives 2147483647 for a number too large for
// int.
TEST(PreferenceString, DecimalValueReadsLikeTheStringsFields) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},    {"abc", 0}, {"007", 7}, {"12x", 12},
      {"-5", -5}, {" 3", 3},  {"*", 0},   {"99999999999", 2147483647}};
  for (const auto& [text, value] : cases) EXPECT_EQ(prefs::DecimalValue(text), value) << '"' << text << '"';
}

// The lucky days checked are those where the month equals the day for months 1, 3, 5, 7, 9 and 11,
// plus February 14. Nearby dates such as 11/10 and 2/2 are not lucky.
TEST(PreferenceString, LuckyDays) {
  const std::vector<std::pair<int, int>> lucky = {{1, 1}, {2, 14}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}};
  for (const auto& [m, d] : lucky) EXPECT_TRUE(prefs::IsLuckyDay(m, d)) << m << "/" << d;
  EXPECT_FALSE(prefs::IsLuckyDay(11, 10));
  EXPECT_FALSE(prefs::IsLuckyDay(2, 2));
  EXPECT_FALSE(prefs::IsLuckyDay(12, 25));
}

}  // namespace
