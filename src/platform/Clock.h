#pragma once

// The microsecond clock: monotonic, read as a floating value. The real clock
// reads CLOCK_MONOTONIC, which is already far above 500,000 at start-up.
double Microseconds();

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
};

// A clock that stands still until told to move; for tests and replays.
class FakeClock : public Clock {
 public:
  explicit FakeClock(double start = 1'000'000.0) : now_(start) {}
  double Now() override { return now_; }
  void Set(double us) { now_ = us; }
  void Advance(double us) { now_ += us; }

 private:
  double now_;
};

// Replaces the clock that Microseconds() reads; nullptr restores the real one.
// The caller keeps ownership.
void SetClock(Clock* clock);

}  // namespace platform
