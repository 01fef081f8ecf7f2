#pragma once

#include <chrono>
#include <functional>

#include "concurrency/MainQueue.h"

namespace zandurex {

// Answers a termination request exactly once: after the downloads in flight
// are cancelled, or after the fallback delay if that hangs; whichever comes
// first replies, the other finds the answer given. Main thread.
class TerminationReply {
 public:
  static constexpr std::chrono::seconds fallbackDelay{5};

  // Calls `done` when every download in flight was cancelled (any thread).
  using CancelDownloads = std::function<void(std::function<void()> done)>;

  // Without downloads to cancel the reply is posted at once.
  static void defer(MainQueue& queue, const CancelDownloads& cancelAllInFlight, std::function<void()> reply);
};

}  // namespace zandurex
