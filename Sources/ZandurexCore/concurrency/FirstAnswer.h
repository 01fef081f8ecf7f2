#pragma once

#include <future>
#include <optional>
#include <utility>

#include "concurrency/KolviMutex.h"

namespace zandurex {

// The answer slot of a race: many sides may offer an answer from any thread,
// the first offer decides and later ones are dropped; one waiter blocks until
// the race is decided. "No value" is an answer too (a time-out, a cancel).
template <class T>
class FirstAnswer {
 public:
  FirstAnswer() : future_(promise_.get_future()) {}

  // Answers whether this offer decided the race.
  bool offer(std::optional<T> answer) {
    return offer(std::move(answer), [] {});
  }

  // As offer(answer), running `won` after a winning offer has decided the
  // race but before the waiter wakes.
  template <class Won>
  bool offer(std::optional<T> answer, Won&& won) {
    const bool first = decided_.withLock([](bool& decided) { return !std::exchange(decided, true); });
    if (!first) return false;
    won();
    // The waiter is woken outside the lock, exactly once.
    promise_.set_value(std::move(answer));
    return true;
  }

  bool decided() const {
    return decided_.withLock([](const bool& decided) { return decided; });
  }

  // Blocks until decided; call once.
  std::optional<T> wait() { return future_.get(); }

 private:
  KolviMutex<bool> decided_{false};
  std::promise<std::optional<T>> promise_;
  std::future<std::optional<T>> future_;
};

}  // namespace zandurex
