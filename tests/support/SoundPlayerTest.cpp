/*
 * Tests SoundPlayer against a recording sound backend and a fake clock, which SetUp installs into
 * platform and TearDown removes. Each test drives the player through pushes, PlayQueue, Play,
 * volume and enable calls, then reads the starts the backend recorded. The tests cover queue
 * order, the 16-entry bound, ignored pushes, volume steps with their save codes, the idle sound
 * after silence, and priority mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Sound.h"
#include "support/SoundPlayer.h"

namespace {

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetSoundBackend(&rec);
    platform::SetClock(&clock);
  }
  void TearDown() override {
    platform::SetSoundBackend(nullptr);
    platform::SetClock(nullptr);
  }
  SoundPtr S(const std::string& name) { return Sound::Named(name); }
  // Clears the record after reading it, so each call returns only the starts since the previous
  // call.
  std::vector<std::string> Started() {
    std::vector<std::string> names;
    for (const auto& s : rec.starts) names.push_back(s.name);
    rec.starts.clear();
    return names;
  }

  platform::RecordingSoundBackend rec;
  // The clock starts at 2,000,000 µs, so a fresh player has already been silent for 2 s.
  platform::FakeClock clock{2'000'000.0};
  SoundPlayer player;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SoundPlayerTest, QueueStartsByPriorityThenArrival) {
  // Each sound is named by its priority and its place in the arrival order.
  const struct {
    const char* name;
    int priority;
  } sounds[] = {{"p5#0", 5}, {"p8#1", 8}, {"p5#2", 5}, {"p6#3", 6}, {"p8#4", 8}};
  for (const auto& s : sounds) player.PushQueue(S(s.name), s.priority);
  player.PlayQueue();
  // The two priority-8 sounds come first in arrival order (#1 before #4), then 6, then both 5s in
  // arrival order. A bound of -1 means the queue is empty.
  EXPECT_EQ(Started(), Names({"p8#1", "p8#4", "p6#3", "p5#0", "p5#2"}));
  EXPECT_EQ(player.RefQueueBound(), -1);
}

TEST_F(SoundPlayerTest, SeventeenthPushIsIgnored) {
  for (int i = 0; i < 17; ++i) player.PushQueue(S(std::to_string(i)), 5);
  // 15 is the last index of a 16-entry queue, so the seventeenth push was dropped.
  EXPECT_EQ(player.RefQueueBound(), 15);
  player.PlayQueue();
  const Names started = Started();
  ASSERT_EQ(started.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(started[i], std::to_string(i)) << "arrival order";

  for (int i = 0; i < 16; ++i) player.PushQueue(S("low"), 3);
  player.PushQueue(S("urgent"), 8);
  player.PlayQueue();
  // The 16 low pushes fill the queue, so the priority-8 push is dropped rather than displacing
  // one.
  EXPECT_EQ(Started(), Names(16, "low")) << "a full queue displaces nothing, whatever the priority";
}

TEST_F(SoundPlayerTest, PushesWithoutSoundOrPriorityAreIgnored) {
  player.PushQueue(nullptr, 5);
  player.PushQueue(S("zero"), 0);
  player.PushQueue(S("negative"), -1);
  EXPECT_EQ(player.RefQueueBound(), -1);
  player.PlayQueue();
  EXPECT_TRUE(Started().empty());
}

TEST_F(SoundPlayerTest, VolumeStepsSetTheVolumeOfEveryStart) {
  struct Case {
    int step, volume, index;
    bool enabled;
    const char* code;
  } cases[] = {{0, 100, 0, true, "A"}, {1, 70, 1, true, "B"}, {2, 50, 2, true, "C"},  {3, 35, 3, true, "D"},
               {4, 25, 4, true, "E"},  {5, 17, 5, true, "F"}, {6, 12, 6, true, "G"},  {7, 8, 7, true, "H"},
               {8, 6, 8, true, "I"},   {9, 0, 9, false, "0"}, {-1, 0, 9, false, "0"}, {10, 0, 9, false, "0"}};
  for (const auto& c : cases) {
    player.SetVolume(c.step);
    EXPECT_EQ(player.RefVolume(), c.index) << "step " << c.step;
    EXPECT_EQ(player.RefEnable(), c.enabled) << "step " << c.step;
    EXPECT_EQ(player.SaveData(), c.code) << "step " << c.step;
    player.Play(S("s"));
    if (c.enabled) {
      ASSERT_EQ(rec.starts.size(), 1u) << "step " << c.step;
      EXPECT_EQ(rec.starts[0].volume, c.volume) << "step " << c.step;
    } else {
      EXPECT_TRUE(rec.starts.empty()) << "step " << c.step;
    }
    rec.starts.clear();
  }
}

TEST_F(SoundPlayerTest, RestoreDataReadsTheStepCodes) {
  struct Case {
    const char* code;
    int step;
  } cases[] = {{"E", 4}, {"A", 0}, {"I", 8}, {"0", 9}, {"", 0}, {"J", 0}, {"e", 0}, {"EE", 0}};
  for (const auto& c : cases) {
    player.SetVolume(6);
    player.RestoreData(c.code);
    EXPECT_EQ(player.RefVolume(), c.step) << "code '" << c.code << "'";
  }
}

// Disabling gives code "0" and step 99. Enabling always returns to step 0 (100 percent), even if a
// step was set while disabled.
TEST_F(SoundPlayerTest, EnableResetsTheStep) {
  player.SetEnable(false);
  EXPECT_EQ(player.SaveData(), "0");
  EXPECT_EQ(player.RefVolume(), 99);
  player.SetVolume(3);
  player.SetEnable(true);
  EXPECT_EQ(player.RefVolume(), 0);
  EXPECT_EQ(player.RefVolumePercent(), 100);
}

// The first PlayQueue empties the queue without starting anything. The second shows that the idle
// sound stays silent too.
TEST_F(SoundPlayerTest, ADisabledPlayerEmptiesItsQueueSilently) {
  player.SetSacrifice(S("idle"), 5);
  player.SetEnable(false);
  for (int i = 0; i < 16; ++i) player.PushQueue(S("x"), 5);
  player.PlayQueue();
  EXPECT_EQ(player.RefQueueBound(), -1);
  player.PlayQueue();
  EXPECT_TRUE(Started().empty()) << "no sound and no idle sound";
}

// Trace: idle starts at 2 s; after exactly 0.5 s more nothing starts; 1 µs later idle starts. The
// shot at +0.4 s restarts the silence, so 0.4 s later only the shot is recorded.
TEST_F(SoundPlayerTest, IdleSoundPlaysAfterMoreThanItsIntervalOfSilence) {
  player.SetSacrifice(S("idle"), 5);
  player.PlayQueue();
  EXPECT_EQ(Started(), Names({"idle"})) << "a fresh player has been silent since time 0";
  clock.Advance(500'000);
  player.PlayQueue();
  EXPECT_TRUE(Started().empty()) << "exactly 0.5 s is not enough";
  clock.Advance(1);
  player.PlayQueue();
  EXPECT_EQ(Started(), Names({"idle"}));
  clock.Advance(400'000);
  player.Play(S("shot"));
  clock.Advance(400'000);
  player.PlayQueue();
  EXPECT_EQ(Started(), Names({"shot"})) << "any start renews the silence";
}

TEST_F(SoundPlayerTest, WithoutIdleSoundNothingPlaysOnAnEmptyQueue) {
  player.PlayQueue();
  EXPECT_TRUE(Started().empty());
}

// PlayQueue starts both 8s, drops the 3 and keeps 6 and 5 (bound 1). The next call starts the
// head, p6, leaving p5. A pushed p7 sorts ahead of p5 and starts.
TEST_F(SoundPlayerTest, PriorityModeStartsUrgentDropsLowAndKeepsTheRest) {
  player.SetPriorityMode(true);
  const struct {
    const char* name;
    int priority;
  } sounds[] = {{"p8", 8}, {"p6", 6}, {"p3", 3}, {"p8", 8}, {"p5", 5}};
  for (const auto& s : sounds) player.PushQueue(S(s.name), s.priority);
  player.PlayQueue();
  EXPECT_EQ(Started(), Names({"p8", "p8"}));
  EXPECT_EQ(player.RefQueueBound(), 1);
  player.PlayQueue();
  EXPECT_EQ(Started(), Names({"p6"})) << "the head always starts";
  EXPECT_EQ(player.RefQueueBound(), 0);
  player.PushQueue(S("p7"), 7);
  player.PlayQueue();
  EXPECT_EQ(Started(), Names({"p7"})) << "a new urgent sound sorts in ahead of the kept one";
  EXPECT_EQ(player.RefQueueBound(), 0);
}
