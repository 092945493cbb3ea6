/*
 * Tests the periodic timer, which is polled at a short period and runs PeriodicAction once per
 * interval, handing each step the previous step's load in percent. A fake clock installed through
 * platform::SetClock stands in for time: PollAt moves it forward and calls Event_Action, as the
 * timer control would, and counts the actions each poll ran. The action callback records when it
 * ran and its load, may advance the clock to model a step's cost, and may call TimerSync from
 * inside a step. TestTimer counts TimingTest calls so that the thread mode's trigger pacing can be
 * checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "support/PeriodicTimer.h"

namespace {

// The clock counts microseconds, so times in milliseconds are multiplied by this.
constexpr double kMs = 1000.0;

// A clock polled by hand: each Poll is one firing of the timer control.
class TestTimer : public PeriodicTimer {
 public:
  int triggers = 0;
  double Last() const { return LastTime; }

 protected:
  void TimingTest() override {
    ++triggers;
    // The base TimingTest still runs, so counting does not change the timer's behaviour.
    PeriodicTimer::TimingTest();
  }
};

class PeriodicTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClock(&clock);
    timer.PeriodicAction = [this](int load) {
      // The time is stored in milliseconds after Start.
      actions.push_back({(clock.Now() - start) / kMs, load});
      // actions.size() is already the 1-based number of the step being run, so stepCost(1) is the
      // first step's cost.
      if (stepCost) clock.Advance(stepCost(static_cast<int>(actions.size())));
      if (syncOn == static_cast<int>(actions.size())) timer.TimerSync();
    };
  }
  void TearDown() override {
    timer.TimerStop();
    platform::SetClock(nullptr);
  }
  void Start(int period, int interval, int skip) {
    timer.Setup(period, interval);
    start = clock.Now();
    timer.TimerStart(skip);
  }
  // Polls at the given times (ms after the start) and answers how many actions each ran.
  std::vector<int> PollAt(std::initializer_list<double> times) {
    std::vector<int> ran;
    for (double t : times) {
      // The clock only moves forward; a time already passed leaves it where it is.
      if (clock.Now() < start + t * kMs) clock.Set(start + t * kMs);
      const size_t before = actions.size();
      timer.Event_Action();
      ran.push_back(static_cast<int>(actions.size() - before));
    }
    return ran;
  }

  struct Action {
    double atMs;
    int load;
  };
  // The fake clock starts at 5,000,000 microseconds rather than zero.
  platform::FakeClock clock{5'000'000.0};
  TestTimer timer;
  double start = 0;
  std::vector<Action> actions;
  std::function<double(int)> stepCost;  // microseconds the n-th action takes
  int syncOn = -1;                      // the action that calls TimerSync
};

}  // namespace

TEST_F(PeriodicTimerTest, FirstDueStepIsSkippedAndTheFirstActionHasLoadZero) {
  // Period 11 ms, interval 33 ms, one due step skipped.
  Start(11, 33, 1);
  EXPECT_EQ(timer.RefStatus(), PeriodicTimer::kTimerRunning);
  EXPECT_EQ(PollAt({11, 22, 33, 44, 55, 66, 77}), std::vector<int>({0, 0, 0, 0, 0, 0, 1}))
      << "the step due at 33 is skipped (polled at 44); the one due at 66 runs at the poll after it";
  EXPECT_EQ(actions[0].load, 0);
}

TEST_F(PeriodicTimerTest, NegativeSkipSkipsNothing) {
  // A negative skip count acts like zero: the step due at 33 runs at the poll at 44.
  Start(11, 33, -3);
  EXPECT_EQ(PollAt({11, 22, 33, 44}), std::vector<int>({0, 0, 0, 1}));
}

TEST_F(PeriodicTimerTest, LoadIsThePreviousStepsShareOfTheInterval) {
  // Step 1 costs 10 ms, step 2 costs 40 ms, later ones 0.1 ms; each load is the previous cost over
  // 33 ms: about 30.3, 121.2 and 0.3 percent, reported as 30, 121 and 0.
  stepCost = [](int n) { return n == 1 ? 10 * kMs : n == 2 ? 40 * kMs : 0.1 * kMs; };
  Start(11, 33, 0);
  PollAt({34, 67, 120, 150});
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[1].load, 30) << "10 ms of 33";
  EXPECT_EQ(actions[2].load, 121) << "40 ms of 33: loads above 100 are reported as they are";
  EXPECT_EQ(actions[3].load, 0);
}

TEST_F(PeriodicTimerTest, ALateClockCatchesUpOneStepPerPollOnItsGrid) {
  Start(11, 33, 0);
  // Each poll runs at most one step: the steps due at 33, 66, 99 and 132 run at the polls at 100,
  // 111, 122 and 133; the next is due at 165 and runs at 166.
  EXPECT_EQ(PollAt({100, 111, 122, 133, 144, 155, 166}), std::vector<int>({1, 1, 1, 1, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(timer.Last(), start + 165 * kMs) << "due times stay on the 33 ms grid";
}

TEST_F(PeriodicTimerTest, AStepEndingFiveIntervalsLateRestartsTheScheduleWithNegatedLoad) {
  // Step 1 is due at 33 and ends at 234, more than five intervals (165 ms) late; the schedule
  // restarts at 234, the next step is due at 267, and 200 ms of 33 is about 606 percent, handed
  // over as -606.
  stepCost = [](int n) { return n == 1 ? 200 * kMs : 1 * kMs; };
  Start(11, 33, 0);
  PollAt({34});  // due at 33, ends at 234: more than 165 ms late
  EXPECT_TRUE(timer.RefLoadStatus());
  EXPECT_DOUBLE_EQ(timer.Last(), start + 234 * kMs) << "restarted from the end of the late step";
  EXPECT_EQ(PollAt({245, 266, 268}), std::vector<int>({0, 0, 1})) << "next due one interval after 234";
  EXPECT_EQ(actions[1].load, -606) << "the late step's load, negated";
  EXPECT_FALSE(timer.RefLoadStatus());
  PollAt({302});
  // The step polled at 302 is due at 300; the previous 1 ms step is about 3 percent of 33.
  EXPECT_EQ(actions[2].load, 3) << "a step on time clears the overload";
}

TEST_F(PeriodicTimerTest, ALateStepOfUnderOnePercentHandsOverZero) {
  // Step 1 starts late at 300 and costs 0.2 ms, about 0.6 percent of the interval; the next step
  // still gets 0.
  stepCost = [](int n) { return n == 1 ? 0.2 * kMs : 0.0; };
  Start(11, 33, 0);
  PollAt({300});  // due at 33, 267 ms late before it even starts
  EXPECT_TRUE(timer.RefLoadStatus());
  PollAt({334});
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[1].load, 0);
}

TEST_F(PeriodicTimerTest, TimerSyncInsideAStepDropsTheBacklog) {
  syncOn = 1;
  Start(11, 33, 0);
  // A step runs only at a poll after its due time, so the step due at 133 waits for the poll at
  // 134.
  EXPECT_EQ(PollAt({100, 111, 122, 133, 134}), std::vector<int>({1, 0, 0, 0, 1}))
      << "the next step is due one interval after the synced step ended (at 100)";
}

TEST_F(PeriodicTimerTest, TimerSyncBetweenPollsHasNoEffect) {
  Start(11, 33, 0);
  PollAt({100});
  // Outside a step TimerSync does not reset the schedule, so the backlog still runs at 111 and
  // 122.
  timer.TimerSync();
  EXPECT_EQ(PollAt({111, 122}), std::vector<int>({1, 1}));
}

TEST_F(PeriodicTimerTest, AClockThatStandsStillPacesStepsByCountingPolls) {
  Start(11, 33, 0);
  std::vector<int> ran;
  // With the clock standing still, steps are paced by poll count: four polls of 11 ms make 44, the
  // first count past 33.
  for (int i = 0; i < 8; ++i) {
    const size_t before = actions.size();
    timer.Event_Action();  // the fake clock does not move
    ran.push_back(static_cast<int>(actions.size() - before));
  }
  EXPECT_EQ(ran, std::vector<int>({0, 0, 0, 1, 0, 0, 0, 1})) << "33 < 11 x polls: every fourth poll";
}

TEST_F(PeriodicTimerTest, SettingsAreCorrectedAtStartAndIgnoredWhileRunning) {
  struct Case {
    int period, interval, wantPeriod, wantInterval;
  } cases[] = {{0, 0, 1, 1}, {50, 20, 20, 20}, {11, 33, 11, 33}, {-5, 10, 1, 10}};
  for (const auto& c : cases) {
    TestTimer t;
    t.Setup(c.period, c.interval);
    t.TimerStart(0);
    EXPECT_EQ(t.RefPeriod(), c.wantPeriod) << c.period << "," << c.interval;
    EXPECT_EQ(t.RefInterval(), c.wantInterval) << c.period << "," << c.interval;
    EXPECT_EQ(t.Period(), c.wantPeriod) << "the timer control polls at the period";
    // Setup and SetThreadMode while running are ignored, so the started values stay.
    t.Setup(99, 99);
    t.SetThreadMode(true);
    EXPECT_EQ(t.RefInterval(), c.wantInterval);
    EXPECT_FALSE(t.RefThreadMode());
    t.TimerStop();
  }
  TestTimer low;
  low.Setup(11, 33);
  // In low-load mode the timer control's period is the interval, 33, not 11.
  low.SetLowLoadMode(true);
  low.TimerStart(0);
  EXPECT_EQ(low.Period(), 33) << "low-load mode polls once per interval";
  low.TimerStop();
}

TEST_F(PeriodicTimerTest, StartAndStopRaiseTheirEventsOnce) {
  std::vector<std::string> trace;
  timer.PeriodicStart = [&] { trace.push_back("start " + std::to_string(timer.RefStatus())); };
  timer.PeriodicStop = [&] { trace.push_back("stop " + std::to_string(timer.RefStatus())); };
  Start(11, 33, 0);
  // A second TimerStart while running and a second TimerStop raise no further events; both events
  // see the status kSwitching.
  timer.TimerStart(0);
  stepCost = [](int) { return 5 * kMs; };
  PollAt({34});
  EXPECT_NE(timer.RefLoadRate(), 0);
  timer.TimerStop();
  timer.TimerStop();
  const std::string switching = std::to_string(PeriodicTimer::kSwitching);
  EXPECT_EQ(trace, std::vector<std::string>({"start " + switching, "stop " + switching}));
  EXPECT_EQ(timer.RefStatus(), PeriodicTimer::kStopped);
  // Stopping resets the load rate to 0 and switches the timer control off.
  EXPECT_EQ(timer.RefLoadRate(), 0);
  EXPECT_EQ(timer.Mode(), TimerControl::ModeOff);
}

TEST_F(PeriodicTimerTest, ThreadModePollsFirstAfterFifteenMillisecondsThenEveryMillisecond) {
  // SetThreadMode before the start creates the thread, and Start then reports kThreadRunning with
  // the control left off.
  timer.SetThreadMode(true);
  ASSERT_NE(timer.RefThread(), nullptr);
  EXPECT_TRUE(timer.RefThreadMode());
  Start(11, 33, 0);
  EXPECT_EQ(timer.RefStatus(), PeriodicTimer::kThreadRunning);
  PeriodicThread* thread = timer.RefThread();
  EXPECT_EQ(timer.Mode(), TimerControl::ModeOff) << "the timer control stays off in thread mode";

  // Sets the clock and runs one pass of the thread loop, answering whether the loop goes on.
  auto resumeAt = [&](double ms) {
    clock.Set(start + ms * kMs);
    return thread->ResumeOnce();
  };
  EXPECT_TRUE(resumeAt(0));
  // The first trigger needs more than 15 ms since the start: 15 gives none, 15.5 gives one.
  EXPECT_TRUE(resumeAt(15));
  EXPECT_EQ(timer.triggers, 0) << "not before 15 ms have passed";
  resumeAt(15.5);
  EXPECT_EQ(timer.triggers, 1);
  // Later triggers need more than 1 ms since the last: 0.7 ms after it gives none, 1.1 ms gives
  // one.
  resumeAt(16.2);
  EXPECT_EQ(timer.triggers, 1) << "the next trigger needs more than 1 ms";
  resumeAt(16.6);
  EXPECT_EQ(timer.triggers, 2);
  // The third trigger, at 34, runs the step due at 33.
  resumeAt(34);
  EXPECT_EQ(actions.size(), 1u) << "the thread's polls run the steps";

  timer.TimerStop();
  // After the stop the next pass ends the loop without triggering, so the count stays at 3.
  EXPECT_FALSE(resumeAt(100)) << "the loop ends at its next check";
  EXPECT_EQ(timer.triggers, 3);
  timer.ExternalTrigger();
  EXPECT_EQ(timer.triggers, 3) << "a trigger after the stop does nothing";

  // While stopped, SetThreadMode creates or removes the thread.
  timer.SetThreadMode(true);
  EXPECT_NE(timer.RefThread(), nullptr);
  timer.SetThreadMode(false);
  EXPECT_EQ(timer.RefThread(), nullptr);
}

TEST_F(PeriodicTimerTest, ThreadModeAfterAClockStepBackTriggersAtOnce) {
  timer.SetThreadMode(true);
  Start(11, 33, 0);
  PeriodicThread* thread = timer.RefThread();
  thread->ResumeOnce();
  // The clock is set before the last trigger; the next pass triggers at once instead of waiting.
  clock.Set(start - 5 * kMs);
  thread->ResumeOnce();
  EXPECT_EQ(timer.triggers, 1);
}

TEST_F(PeriodicTimerTest, AClockFiredBeforeItsFirstStartStepsWithoutALoad) {
  // The timer control may fire whatever the status; with no interval set yet the
  // step's share of the interval is no number, and the load must stay a sound 0.
  timer.Event_Action();
  timer.Event_Action();
  // Both polls run a step, because the unstarted schedule counts as due at once.
  ASSERT_EQ(actions.size(), 2u) << "an unstarted clock polls a schedule due at once";
  EXPECT_EQ(actions[0].load, 0);
  EXPECT_EQ(actions[1].load, 0) << "the first step took no time and no interval";
  EXPECT_EQ(timer.RefLoadRate(), 0);
}
