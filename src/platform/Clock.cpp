/*
 * Microseconds reads the installed clock when there is one, else CLOCK_MONOTONIC.
 */
#include "Clock.h"

#include <time.h>

namespace {
platform::Clock* g_clock = nullptr;

double MonotonicMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // For example, 2 s and 500,000 ns give 2,000,000 + 500 = 2,000,500 microseconds.
  return static_cast<double>(ts.tv_sec) * 1'000'000.0 + static_cast<double>(ts.tv_nsec) / 1000.0;
}
}  // namespace

double Microseconds() { return g_clock ? g_clock->Now() : MonotonicMicroseconds(); }

namespace platform {
void SetClock(Clock* clock) { g_clock = clock; }
}  // namespace platform
