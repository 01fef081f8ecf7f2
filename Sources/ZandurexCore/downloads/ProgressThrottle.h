#pragma once

#include <chrono>
#include <functional>

#include "downloads/DownloadDriver.h"

namespace zandurex {

// Thins out progress reports before they reach the main thread: a transfer
// reports every chunk, the screens need a few updates a second. The first
// report passes, then at most one per interval; a fraction of 1 and a change
// between known and unknown progress always pass. Thread-safe.
class ProgressThrottle {
 public:
  ProgressThrottle() = delete;

  static ProgressCallback wrap(ProgressCallback target,
                               std::chrono::milliseconds interval = std::chrono::milliseconds(100),
                               std::function<double()> clock = {});
};

}  // namespace zandurex
