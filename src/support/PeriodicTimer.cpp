/*
 * Calls PeriodicAction every ItsInterval milliseconds. The driver is either this timer's own
 * action events or a cooperative PeriodicThread that polls the clock and calls ExternalTrigger.
 * TimingTest decides whether a step is due and runs it through RunStep, which measures the load.
 * LastTime then advances by exactly one interval, unless the step overran or a resync was asked
 * for. Setup, SetLowLoadMode and SetThreadMode take effect only while the timer is stopped, and
 * start and stop pass through kSwitching.
 */
#include "PeriodicTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"

// ---- PeriodicThread

std::string PeriodicThread::VersionInfo() { return "2012-05-25,1"; }

void PeriodicThread::SetOwner(PeriodicTimer* owner) { ItsOwner = owner; }

void PeriodicThread::StopThread() { ItsEndFlag = true; }

CooperativeThread::Body PeriodicThread::Event_Run() {
  if (!ItsOwner) co_return;
  ItsLastTime = Microseconds();
  // The first trigger can come after 15 ms, later ones at most one per millisecond. A time earlier
  // than ItsLastTime (a clock that went back) triggers at once.
  ItsNextTime = ItsLastTime + 15'000.0;
  ItsEndFlag = false;
  while (!ItsEndFlag) {
    const double t = Microseconds();
    if (ItsNextTime < t || t < ItsLastTime) {
      ItsOwner->ExternalTrigger();
      ItsLastTime = t;
      ItsNextTime = t + 1'000.0;
    }
    // Yields between polls so that other cooperative threads run. The loop ends at the first
    // resume after StopThread.
    co_await Yield();
  }
}

// ---- PeriodicTimer

PeriodicTimer::PeriodicTimer() = default;

PeriodicTimer::~PeriodicTimer() {
  if (ItsPeriodicThread) ItsPeriodicThread->Kill();
}

std::string PeriodicTimer::VersionInfo() { return "2012-05-27,1"; }

void PeriodicTimer::Setup(int period, int interval) {
  if (ItsStatus != kStopped) return;
  ItsPeriod = period;
  ItsInterval = interval;
}

void PeriodicTimer::SetLowLoadMode(bool on) {
  if (ItsStatus != kStopped) return;
  LowLoadMode = on;
}

void PeriodicTimer::SetThreadMode(bool on) {
  if (ItsStatus != kStopped) return;
  // Switching mode always discards any existing thread, and turning it on builds a fresh one owned
  // by this timer.
  if (ItsPeriodicThread) ItsPeriodicThread->Kill();
  ItsPeriodicThread.reset();
  ItsThreadMode = on;
  if (on) {
    ItsPeriodicThread = std::make_unique<PeriodicThread>();
    ItsPeriodicThread->Priority = 10;
    ItsPeriodicThread->SetOwner(this);
  }
}

void PeriodicTimer::TimerStart(int skip) {
  if (ItsStatus != kStopped) return;
  ItsStatus = kSwitching;
  if (PeriodicStart) PeriodicStart();
  // The first skip steps that come due run without calling PeriodicAction.
  ItsSuspendCounter = skip;
  LastTime = Microseconds();
  ForceSyncFlag = false;
  ActionCounter = 0;
  // The interval becomes at least 1, and the period is kept within 1 to the interval; period 20
  // with interval 16 becomes 16.
  if (ItsInterval < 1) ItsInterval = 1;
  if (ItsPeriod < 1) {
    ItsPeriod = 1;
  } else if (ItsPeriod > ItsInterval) {
    ItsPeriod = ItsInterval;
  }
  // Low-load mode sets the timer's own period to the whole interval, so it fires less often.
  SetPeriod(LowLoadMode ? ItsInterval : ItsPeriod);
  if (ItsThreadMode && ItsPeriodicThread) {
    // A loop still winding down from an earlier start is replaced by a fresh run.
    ItsPeriodicThread->Kill();
    ItsPeriodicThread->Run();
    ItsStatus = kThreadRunning;
  } else {
    SetMode(ModeMultiple);
    ItsStatus = kTimerRunning;
  }
}

void PeriodicTimer::TimerStop() {
  if (ItsStatus != kTimerRunning && ItsStatus != kThreadRunning) return;
  ItsStatus = kSwitching;
  if (ItsThreadMode && ItsPeriodicThread) {
    ItsPeriodicThread->StopThread();
  } else {
    SetMode(ModeOff);
  }
  ItsLoadRate = 0;
  ItsLoadStatus = false;
  // PeriodicStop runs while the status is still kSwitching.
  if (PeriodicStop) PeriodicStop();
  ItsStatus = kStopped;
}

void PeriodicTimer::TimerSync() {
  if (ItsStatus > kStopped) ForceSyncFlag = true;
}

void PeriodicTimer::ExternalTrigger() {
  if (ItsStatus == kThreadRunning) TimingTest();
}

void PeriodicTimer::Event_Action() { TimingTest(); }

int PeriodicTimer::RefStatus() { return ItsStatus; }

bool PeriodicTimer::RefThreadMode() { return ItsThreadMode; }

double PeriodicTimer::RunStep(double now) {
  if (ItsSuspendCounter >= 1) {
    --ItsSuspendCounter;
  } else if (PeriodicAction) {
    // After an overrun, the load is passed negated.
    PeriodicAction(ItsLoadStatus ? -ItsLoadRate : ItsLoadRate);
  }
  const double after = Microseconds();
  // Whole percent of the interval; a clock that jumps far is held within Int32.
  // A clock fired before its first start has no interval yet: no load.
  const double load = ItsInterval > 0 ? (after - now) / 10.0 / ItsInterval : 0.0;
  ItsLoadRate = static_cast<int>(std::floor(std::clamp(load, 0.0, 2.0e9)));
  return after;
}

void PeriodicTimer::TimingTest() {
  ForceSyncFlag = false;
  ++ActionCounter;
  const double now = Microseconds();
  if (LastTime < now) {
    const double due = LastTime + ItsInterval * 1000.0;
    // Before the due time nothing runs, but ActionCounter keeps counting the polls.
    if (!(due < now)) return;
    const double after = RunStep(now);
    // A step ending more than five intervals past due (80 ms at interval 16) counts as overloaded
    // and forces a resync.
    if (after > due + ItsInterval * 5000.0) {
      ItsLoadStatus = true;
      ForceSyncFlag = true;
    } else {
      ItsLoadStatus = false;
    }
    LastTime = ForceSyncFlag ? after : due;
    ActionCounter = 0;
  } else {
    // The clock stood still or ran backwards: pace the steps by counting polls.
    if (ItsInterval < Period() * ActionCounter) {
      RunStep(now);
      LastTime = ForceSyncFlag ? Microseconds() : now;
      ActionCounter = 0;
    }
  }
}
