#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "concurrency/Sleep.h"

namespace zandurex {

// A SleepFunction for tests: sleeps follow a fake clock that only advance()
// moves, so a test decides exactly when a time limit passes and never waits
// for real time. Sleeps may run on any thread; the function keeps the clock's
// state alive, so threads still sleeping after the test object is gone are
// safe (they wake when stopped).
class ManualSleep {
 public:
  ManualSleep();

  SleepFunction function() const;

  // Moves the clock forward and wakes every sleep whose end has come.
  void advance(std::chrono::milliseconds by);
  std::chrono::milliseconds now() const;

  // Sleeps that have begun so far, in the order they began (their durations).
  std::vector<std::chrono::milliseconds> started() const;
  // Sleeps under way right now.
  std::size_t pending() const;

  // Blocks until at least `count` sleeps have begun; a generous real-time
  // safety net (10 s) turns a hang into a failed check instead.
  [[nodiscard]] bool waitForStarted(std::size_t count) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace zandurex
