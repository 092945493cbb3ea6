/*
 * Implements the step countdown; the count only ever falls while positive.
 */
#include "engine/WaitingCounter.h"

void WaitingCounter::CounterStart(int n) { ItsCounter = n; }

bool WaitingCounter::CounterTest() {
  if (ItsCounter > 0) --ItsCounter;
  return ItsCounter == 0;
}
