#include "concurrency/Clocks.h"

#include <time.h>

namespace zandurex {

namespace {

double secondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double Clocks::monotonicSeconds() { return secondsOf(CLOCK_MONOTONIC); }

double Clocks::bootSeconds() { return secondsOf(CLOCK_BOOTTIME); }

double Clocks::wallSeconds() { return secondsOf(CLOCK_REALTIME); }

}  // namespace zandurex
