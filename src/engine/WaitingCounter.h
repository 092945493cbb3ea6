#pragma once

// A step countdown: CounterStart(n), then CounterTest once per step answers
// true on the n-th test and on every test after it, until the next start.
// A negative start never reaches zero.
class WaitingCounter {
 public:
  WaitingCounter() = default;  // count 0: the first test answers true
  virtual ~WaitingCounter() = default;

  virtual void CounterStart(int n);
  virtual bool CounterTest();

  int Count() const { return ItsCounter; }

 protected:
  int ItsCounter = 0;
};
