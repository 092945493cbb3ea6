#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <string>
#include <vector>

#include "common/StateWait.h"
#include "platform/Error.h"
#include "platform/Thread.h"
#include "platform/Timer.h"

namespace {

struct CountingTimer : TimerControl {
  int fired = 0;
  void Event_Action() override { ++fired; }
};

class CountingThread : public CooperativeThread {
 public:
  int passes = 0;

 protected:
  Body Event_Run() override {
    for (;;) {
      ++passes;
      co_await Yield();
    }
  }
};

// Runs the event loop, as a message box does. untilDriven: until both have
// been driven at least once (the bound only ends a broken run). Otherwise for
// at least 40 ms and eight passes, in which a timer that nothing held would
// fire; the passes keep the window from shrinking on a busy machine.
void RunEventLoop(const CountingTimer& timer, const CountingThread& thread, bool untilDriven) {
  QElapsedTimer elapsed;
  elapsed.start();
  const int timerBefore = timer.fired, threadBefore = thread.passes;
  for (int pass = 0;; ++pass) {
    if (untilDriven ? elapsed.elapsed() >= kStateWaitMs : (elapsed.elapsed() >= 40 && pass >= 8)) return;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
    if (untilDriven && timer.fired > timerBefore && thread.passes > threadBefore) return;
  }
}

class FatalErrorTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetFatalErrorHandler(nullptr); }
};

}  // namespace

TEST_F(FatalErrorTest, TimersAndThreadsHoldStillWhileTheFailureIsShown) {
  CountingTimer timer;
  timer.SetPeriod(1);
  timer.SetMode(TimerControl::ModeMultiple);
  CountingThread thread;
  thread.Run();
  RunEventLoop(timer, thread, true);
  ASSERT_GT(timer.fired, 0) << "the event loop drives the timer";
  ASSERT_GT(thread.passes, 0) << "the event loop drives the thread";

  int timerDuring = -1, threadDuring = -1;
  bool inProgress = false;
  platform::SetFatalErrorHandler([&](const std::string&) {
    inProgress = platform::FatalErrorInProgress();
    const int timerBefore = timer.fired, threadBefore = thread.passes;
    RunEventLoop(timer, thread, false);
    timerDuring = timer.fired - timerBefore;
    threadDuring = thread.passes - threadBefore;
  });
  EXPECT_THROW(FatalError("step failed"), platform::FatalErrorRaised);
  EXPECT_TRUE(inProgress);
  EXPECT_EQ(timerDuring, 0) << "no timer action may run on the failed state";
  EXPECT_EQ(threadDuring, 0) << "no thread pass may run on the failed state";
  EXPECT_FALSE(platform::FatalErrorInProgress()) << "the flag is cleared once the report is done";
}

TEST_F(FatalErrorTest, AFailureWhileTheFirstIsShownShowsNoSecondMessage) {
  std::vector<std::string> shown;
  platform::SetFatalErrorHandler([&](const std::string& what) {
    shown.push_back(what);
    FatalError("second");  // as another step would fail behind the message box
  });
  try {
    FatalError("first");
    ADD_FAILURE() << "FatalError returned";
  } catch (const platform::FatalErrorRaised& e) {
    EXPECT_EQ(e.what, "second");
  }
  EXPECT_EQ(shown, std::vector<std::string>({"first"}));
  EXPECT_FALSE(platform::FatalErrorInProgress());
}
