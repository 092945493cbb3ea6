/*
 * Drives CooperativeThread bodies by hand to pin down how they step, and checks that TimerControl
 * keeps its mode and period. Run only arms a body. Each ResumeOnce carries the body to its next
 * co_await Yield and answers whether the thread still runs, so three passes take three resumptions
 * plus one more to end. Kill from outside or inside ends the body where it waits, and a body's
 * exception surfaces from the ResumeOnce that ran it. A ResumeOnce made from inside the running
 * body is passed over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/Thread.h"
#include "platform/Timer.h"

namespace {
class Counting : public CooperativeThread {
 public:
  std::vector<int> trace;
  int passes = 3;
  bool killInside = false;

 protected:
  // Each pass records its index and then waits; with killInside set, the body kills its own thread
  // during pass 1, before that pass's yield.
  Body Event_Run() override {
    for (int i = 0; i < passes; ++i) {
      trace.push_back(i);
      if (killInside && i == 1) Kill();
      co_await Yield();
    }
  }
};
}  // namespace

TEST(CooperativeThread, BodyRunsOnlyWhenResumedAndStopsAtEachYield) {
  Counting t;
  EXPECT_FALSE(t.IsRunning());
  t.Run();
  EXPECT_TRUE(t.trace.empty()) << "Run does not run the body itself";
  EXPECT_TRUE(t.ResumeOnce());
  EXPECT_EQ(t.trace, std::vector<int>({0}));
  EXPECT_TRUE(t.ResumeOnce());
  EXPECT_TRUE(t.ResumeOnce());
  EXPECT_EQ(t.trace, std::vector<int>({0, 1, 2}));
  EXPECT_FALSE(t.ResumeOnce()) << "the body has ended";
  EXPECT_FALSE(t.IsRunning());
}

TEST(CooperativeThread, KillEndsTheBodyWhereverItWaits) {
  Counting t;
  t.Run();
  t.ResumeOnce();
  t.Kill();
  EXPECT_FALSE(t.IsRunning());
  EXPECT_FALSE(t.ResumeOnce());
  EXPECT_EQ(t.trace.size(), 1u);
}

TEST(CooperativeThread, ABodyMayKillItsOwnThread) {
  Counting t;
  t.killInside = true;
  t.passes = 5;
  t.Run();
  t.ResumeOnce();
  EXPECT_FALSE(t.ResumeOnce());
  EXPECT_EQ(t.trace, std::vector<int>({0, 1}));
  // Run rearms the ended body; trace is not cleared, so after one resumption it reads {0, 1, 0}.
  t.Run();  // and it can be started afresh
  EXPECT_TRUE(t.ResumeOnce());
  EXPECT_EQ(t.trace.back(), 0);
}

TEST(TimerControl, ModesAndPeriodAreKept) {
  struct T : TimerControl {
    int fired = 0;
    void Event_Action() override { ++fired; }
  } timer;
  EXPECT_EQ(timer.Mode(), TimerControl::ModeOff);
  timer.SetPeriod(11);
  timer.SetMode(TimerControl::ModeMultiple);
  EXPECT_EQ(timer.Period(), 11);
  EXPECT_EQ(timer.Mode(), TimerControl::ModeMultiple);
  // 7 is neither mode used here, and Mode then reads back as ModeOff.
  timer.SetMode(7);
  EXPECT_EQ(timer.Mode(), TimerControl::ModeOff) << "an unknown mode is off";
  EXPECT_EQ(timer.fired, 0) << "without an event loop it never fires";
}

namespace {
class Failing : public CooperativeThread {
 protected:
  Body Event_Run() override {
    co_await Yield();
    throw std::runtime_error("step failed");
  }
};
}  // namespace

TEST(CooperativeThread, AnExceptionInTheBodyReachesItsDriver) {
  Failing t;
  t.Run();
  EXPECT_TRUE(t.ResumeOnce());
  EXPECT_THROW(t.ResumeOnce(), std::runtime_error);
  EXPECT_FALSE(t.IsRunning());
  EXPECT_FALSE(t.ResumeOnce());
}

namespace {
// A body that, mid-pass, runs an event loop of its own (as a message box does),
// which fires the thread's driver again.
class Reentered : public CooperativeThread {
 public:
  std::vector<int> trace;
  bool nestedAnswer = false;

 protected:
  Body Event_Run() override {
    trace.push_back(0);
    nestedAnswer = ResumeOnce();
    trace.push_back(1);
    co_await Yield();
    trace.push_back(2);
  }
};
}  // namespace

TEST(CooperativeThread, AResumptionFromInsideTheRunningBodyIsPassedOver) {
  Reentered t;
  t.Run();
  EXPECT_TRUE(t.ResumeOnce());
  EXPECT_EQ(t.trace, std::vector<int>({0, 1})) << "the body ran on to its yield, once";
  EXPECT_TRUE(t.nestedAnswer) << "the thread still runs";
  EXPECT_FALSE(t.ResumeOnce());
  EXPECT_EQ(t.trace, std::vector<int>({0, 1, 2}));
}
