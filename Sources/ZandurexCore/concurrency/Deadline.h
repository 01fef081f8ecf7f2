#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "concurrency/DetachedTask.h"
#include "concurrency/FirstAnswer.h"
#include "concurrency/Sleep.h"

namespace zandurex {

namespace detail {

// One race between an operation, its time limit and the caller's
// cancellation. The two tasks hold it weakly: once the caller has its answer
// and returns, a late task finds it gone and does nothing.
template <class T>
struct DeadlineRace {
  FirstAnswer<T> answer;
  std::stop_source work;
  std::stop_source timeout;

  void finishWork(T result) {
    answer.offer(std::move(result));
    timeout.request_stop();
  }

  void finishTimeout() {
    // The operation is asked to stop (before the caller hears of it) but not
    // waited for; a late result is dropped.
    answer.offer(std::nullopt, [this] { work.request_stop(); });
  }

  void cancelFromOutside() {
    timeout.request_stop();
    work.request_stop();
    answer.offer(std::nullopt);
  }
};

}  // namespace detail

// Runs the operation on a task of its own against the limit and gives exactly
// one answer: its result, or nothing when the limit passed first or the
// caller's token was stopped. Blocks the calling thread until then, never
// longer than the limit (as measured by `sleep`). A caller already stopped gets
// nothing at once and the operation never starts.
template <class T>
std::optional<T> withDeadline(std::chrono::milliseconds limit, const SleepFunction& sleep,
                              std::function<T(std::stop_token)> operation, std::stop_token caller = {}) {
  auto race = std::make_shared<detail::DeadlineRace<T>>();
  const std::stop_callback onCancel(caller, [race] { race->cancelFromOutside(); });
  if (!race->answer.decided()) {
    const std::weak_ptr<detail::DeadlineRace<T>> weak = race;
    startDetachedTask(race->work.get_token(), [weak, operation = std::move(operation)](std::stop_token stop) {
      if (stop.stop_requested()) return;
      T result = operation(stop);
      if (const auto alive = weak.lock()) alive->finishWork(std::move(result));
    });
    startDetachedTask(race->timeout.get_token(), [weak, sleep, limit](std::stop_token stop) {
      sleep(limit, stop);
      if (const auto alive = weak.lock()) alive->finishTimeout();
    });
  }
  return race->answer.wait();
}

}  // namespace zandurex
