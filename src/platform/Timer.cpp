#include "Timer.h"

#include <QTimer>

#include "Error.h"

TimerControl::TimerControl() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (mode_ == ModeSingle) {
      // Off before the action runs, so the action may start it again.
      mode_ = ModeOff;
      timer_->stop();
    }
    // The failure message's event loop must not run another action.
    if (platform::FatalErrorInProgress()) return;
    Event_Action();
  });
}

TimerControl::~TimerControl() { timer_->stop(); }

void TimerControl::SetPeriod(int ms) {
  period_ = ms < 0 ? 0 : ms;
  Apply();
}

void TimerControl::SetMode(int mode) {
  mode_ = (mode == ModeSingle || mode == ModeMultiple) ? mode : ModeOff;
  Apply();
}

void TimerControl::Apply() {
  if (mode_ == ModeOff) {
    timer_->stop();
    return;
  }
  timer_->setSingleShot(mode_ == ModeSingle);
  timer_->start(period_);
}
