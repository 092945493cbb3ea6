#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Thread.h"
#include "platform/Timer.h"

class PeriodicTimer;

// Polls its owner's schedule about once a millisecond in thread mode.
class PeriodicThread : public CooperativeThread {
 public:
  virtual std::string VersionInfo();
  virtual void SetOwner(PeriodicTimer* owner);
  virtual void StopThread();

 protected:
  Body Event_Run() override;

  PeriodicTimer* ItsOwner = nullptr;  // back reference; the owner outlives its thread
  double ItsLastTime = 0;
  double ItsNextTime = 0;
  bool ItsEndFlag = false;
};

// The game clock: raises PeriodicAction once per interval on a microsecond
// schedule, with the load of the previous step (negated after an overload).
class PeriodicTimer : public TimerControl {
 public:
  // Its status (RefStatus).
  static constexpr int kStopped = 0;
  static constexpr int kTimerRunning = 1;   // raised by the window's timer
  static constexpr int kThreadRunning = 2;  // raised by its own thread
  static constexpr int kSwitching = 9;      // while it starts or stops

  PeriodicTimer();
  ~PeriodicTimer() override;

  // Events; an event without a handler is skipped.
  std::function<void()> PeriodicStart;
  std::function<void(int load)> PeriodicAction;
  std::function<void()> PeriodicStop;

  void Event_Action() override;
  virtual void TimerStart(int skip);
  virtual void TimerStop();
  virtual std::string VersionInfo();
  virtual void Setup(int period, int interval);
  virtual void SetLowLoadMode(bool on);
  virtual void TimerSync();
  virtual void ExternalTrigger();
  virtual void SetThreadMode(bool on);
  virtual int RefStatus();
  virtual bool RefThreadMode();

  // Read-outs for tests and the load gauge.
  int RefInterval() const { return ItsInterval; }
  int RefPeriod() const { return ItsPeriod; }
  int RefLoadRate() const { return ItsLoadRate; }
  bool RefLoadStatus() const { return ItsLoadStatus; }
  PeriodicThread* RefThread() const { return ItsPeriodicThread.get(); }

 protected:
  virtual void TimingTest();

  int ItsInterval = 0;
  double LastTime = 0;
  int ActionCounter = 0;
  int ItsPeriod = 0;
  bool LowLoadMode = false;
  int ItsLoadRate = 0;
  bool ItsLoadStatus = false;
  bool ForceSyncFlag = false;
  std::unique_ptr<PeriodicThread> ItsPeriodicThread;
  bool ItsThreadMode = false;
  int ItsStatus = kStopped;
  int ItsSuspendCounter = 0;

 private:
  double RunStep(double now);  // answers the time after the step
};
