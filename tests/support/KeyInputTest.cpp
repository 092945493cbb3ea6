/*
 * Tests the key dispatcher, which maps one-character key strings to named event callbacks, and the
 * key scanner, which polls a fake keyboard installed through platform::SetKeyboard. Key turns a
 * character code into that one-character string. The scanner tests press and release keys on the
 * fake keyboard and check what TestKey, ScanKey and ScanKeyDown report, including the scanner's
 * memory of the key it last reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Keyboard.h"
#include "support/KeyInput.h"

namespace {
std::string Key(int code) { return std::string(1, static_cast<char>(code)); }
}  // namespace

TEST(KeyDispatcher, EachSpecialKeyRaisesExactlyItsEvent) {
  KeyDispatcher d;
  std::string raised;
  // Pointers to the event members, paired by index with names and codes below, so one loop can
  // install a recording handler in each event.
  std::function<void()> KeyDispatcher::*events[] = {
      &KeyDispatcher::ArrowUp,   &KeyDispatcher::ArrowRight, &KeyDispatcher::ArrowDown,
      &KeyDispatcher::ArrowLeft, &KeyDispatcher::ReturnKey,  &KeyDispatcher::EnterKey,
      &KeyDispatcher::EscapeKey, &KeyDispatcher::DeleteKey,  &KeyDispatcher::HelpKey,
      &KeyDispatcher::DelKey,    &KeyDispatcher::HomeKey,    &KeyDispatcher::EndKey,
      &KeyDispatcher::PageUp,    &KeyDispatcher::PageDown,   &KeyDispatcher::TabKey};
  const char* names[] = {"up",   "right", "down", "left", "return", "enter",    "escape", "delete",
                         "help", "del",   "home", "end",  "pageup", "pagedown", "tab"};
  // codes[i] must be the character code that raises events[i]; changing the order of one array
  // breaks the pairing.
  const int codes[] = {30, 29, 31, 28, 13, 3, 27, 8, 5, 127, 1, 4, 11, 12, 9};
  for (int i = 0; i < 15; ++i) {
    const std::string name = names[i];
    // The name is captured by value because each iteration's string goes out of scope.
    d.*events[i] = [&raised, name] { raised += name + " "; };
  }
  for (int i = 0; i < 15; ++i) {
    raised.clear();
    // A true answer with raised holding only this name shows that no other event fired.
    EXPECT_TRUE(d.KeyDispatch(Key(codes[i]))) << names[i];
    EXPECT_EQ(raised, std::string(names[i]) + " ") << "code " << codes[i];
  }
}

TEST(KeyDispatcher, SpecialKeysAnswerTrueEvenWithoutHandlers) {
  KeyDispatcher d;
  // Special codes answer true even with no handlers set; a letter, the empty string, a
  // two-character string, or "8" without TenKeyArrow answer false.
  for (int code : {27, 9, 11, 127}) EXPECT_TRUE(d.KeyDispatch(Key(code))) << code;
  struct Case {
    const char* key;
  } others[] = {{"a"}, {""}, {"8"}, {"84"}, {"T"}};
  for (auto c : others) EXPECT_FALSE(d.KeyDispatch(c.key)) << "'" << c.key << "'";
}

TEST(KeyDispatcher, TenKeyArrowTakesOnlyTheSingleDigits) {
  KeyDispatcher d;
  // With TenKeyArrow on, 8, 6, 2 and 4 raise up, right, down and left; "5" and the two-character
  // "84" are not handled.
  d.TenKeyArrow = true;
  std::string raised;
  d.ArrowUp = [&] { raised += "up "; };
  d.ArrowRight = [&] { raised += "right "; };
  d.ArrowDown = [&] { raised += "down "; };
  d.ArrowLeft = [&] { raised += "left "; };
  for (const char* k : {"8", "6", "2", "4"}) EXPECT_TRUE(d.KeyDispatch(k));
  EXPECT_FALSE(d.KeyDispatch("84"));
  EXPECT_FALSE(d.KeyDispatch("5"));
  EXPECT_EQ(raised, "up right down left ");
}

class KeyScannerTest : public ::testing::Test {
 protected:
  // The fake keyboard is installed before each test and removed after, so no test reads another's
  // keyboard.
  void SetUp() override { platform::SetKeyboard(&keys); }
  void TearDown() override { platform::SetKeyboard(nullptr); }
  platform::FakeKeyboard keys;
  KeyScanner scanner;
};

TEST_F(KeyScannerTest, TestKeyReadsKeysAndModifiersOnly) {
  keys.Press(56);
  keys.Press(0);
  keys.Press(127);
  keys.shift = keys.control = keys.option = keys.command = true;
  struct Case {
    int code;
    bool held;
  } cases[] = {{56, true},   {0, true},    {127, true},   {57, false},         {900, true},
               {901, true},  {902, true},  {903, true},   {904, false},        {600, false},
               {899, false}, {-1, false},  {-300, false}, {128, false},        {299, false},
               {300, false}, {356, false}, {599, false},  {2147483647, false}, {-2147483647 - 1, false}};
  // Held keys 0, 56 and 127 read true and the unheld 57 false; 900 to 903 read true while all four
  // modifiers are held; every other listed code, negative, from 128 up or at the int limits, reads
  // false.
  for (auto c : cases) EXPECT_EQ(scanner.TestKey(c.code), c.held) << "code " << c.code;
  keys.ReleaseAll();
  // ReleaseAll also clears the modifier flags, so 900 to 903 now read false.
  for (int code : {56, 900, 901, 902, 903}) EXPECT_FALSE(scanner.TestKey(code)) << code;
}

TEST_F(KeyScannerTest, ScanKeyDownReportsTheLowestNewKeyOnce) {
  keys.Press(5);
  keys.Press(40);
  // ScanKey answers the lowest held code, 5 rather than 40.
  EXPECT_EQ(scanner.ScanKey(), 5);
  EXPECT_EQ(scanner.ScanKeyDown(), 5);
  // Consistent with the scanner remembering its last report: 5 is still held and is not reported
  // again, while 40 becomes reportable once 5 is released.
  EXPECT_EQ(scanner.ScanKeyDown(), -1) << "held: reported once";
  keys.Release(5);
  EXPECT_EQ(scanner.ScanKeyDown(), 40);
  keys.Release(40);
  EXPECT_EQ(scanner.ScanKeyDown(), -1);
  keys.Press(40);
  EXPECT_EQ(scanner.ScanKeyDown(), 40) << "released and pressed again: reported again";
}

TEST_F(KeyScannerTest, ResetForgetsThePreviousKey) {
  keys.Press(0);
  EXPECT_EQ(scanner.ScanKeyDown(), 0);
  // Reset clears the remembered key, so the still-held key 0 is reported a second time.
  scanner.Reset();
  EXPECT_EQ(scanner.ScanKeyDown(), 0);
  keys.ReleaseAll();
  // With no key held, ScanKey answers -1.
  EXPECT_EQ(scanner.ScanKey(), -1);
}
