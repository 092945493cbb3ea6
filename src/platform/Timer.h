#pragma once
#include <memory>

class QTimer;

// The framework's timer control: a period in milliseconds, a mode (off, once,
// repeating) and an action event raised by the event loop. Backed by a
// QTimer (Qt::PreciseTimer); without a running event loop it never fires, so a
// test calls Event_Action itself.
class TimerControl {
 public:
  enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

  TimerControl();
  virtual ~TimerControl();
  TimerControl(const TimerControl&) = delete;
  TimerControl& operator=(const TimerControl&) = delete;

  int Period() const { return period_; }
  void SetPeriod(int ms);
  int Mode() const { return mode_; }
  void SetMode(int mode);

  // The action event. A single-shot timer is off again before it runs.
  virtual void Event_Action() {}

 private:
  void Apply();
  int period_ = 1000;
  int mode_ = ModeOff;
  std::unique_ptr<QTimer> timer_;
};
