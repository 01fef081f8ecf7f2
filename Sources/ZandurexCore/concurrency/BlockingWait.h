#pragma once

#include <chrono>
#include <functional>

namespace zandurex {

// Makes a synchronous caller wait a bounded time for work that runs on a
// thread of its own. The body keeps running after a time-out (nothing can
// cancel it) and ends with the process if that exits first, so it must not
// need the waiting thread.
struct BlockingWait {
  // True when the body finished within the timeout.
  static bool run(std::chrono::milliseconds timeout, std::function<void()> body);
};

}  // namespace zandurex
