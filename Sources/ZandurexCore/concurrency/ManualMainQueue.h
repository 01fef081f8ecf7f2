#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "concurrency/MainQueue.h"

namespace zandurex {

// A MainQueue for tests: nothing runs until the test drains it, and timers
// follow a fake clock that only advance() moves. Members may be called from
// any thread; tasks run on the thread that drains or advances.
class ManualMainQueue final : public MainQueue {
 public:
  void post(std::function<void()> task) override;
  TimerId after(std::chrono::milliseconds delay, std::function<void()> task) override;
  void cancel(TimerId timer) override;

  // Runs posted tasks, also those they post, until none is left; answers
  // how many ran.
  std::size_t drain();

  // Moves the clock forward, firing every timer that falls due on the way
  // in time order (equal times in the order they were set) and draining
  // posted tasks after each.
  void advance(std::chrono::milliseconds by);

  std::chrono::milliseconds now() const;

 private:
  // Ordered by due time, then by scheduling order.
  using TimerKey = std::pair<std::chrono::milliseconds, std::uint64_t>;

  std::function<void()> takeDueTimer(std::chrono::milliseconds until);

  mutable std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
  std::map<TimerKey, std::function<void()>> timers_;
  std::chrono::milliseconds now_{0};
  std::uint64_t nextTimer_ = 1;
};

}  // namespace zandurex
