#pragma once

#include <cstdint>
#include <functional>

#include "concurrency/MainQueue.h"

namespace zandurex {

// Brings a process forward before something is sent to it: asks it to
// activate unless it is frontmost already, then looks again every 50 ms, at
// most 20 times (about a second). `then` runs on the main thread once it is
// frontmost or the looks ran out, and is told which. Main thread.
struct ActivationWait {
  std::function<bool(std::int32_t pid)> isFrontmost;
  std::function<void(std::int32_t pid)> activate;

  void bringForward(MainQueue& queue, std::int32_t pid, std::function<void(bool frontmost)> then) const;
};

}  // namespace zandurex
