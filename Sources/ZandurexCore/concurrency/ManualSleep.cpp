#include "concurrency/ManualSleep.h"

#include <condition_variable>
#include <mutex>

namespace zandurex {

struct ManualSleep::State {
  mutable std::mutex mutex;
  std::condition_variable_any changed;
  std::chrono::milliseconds now{0};
  std::vector<std::chrono::milliseconds> started;
  std::size_t pending = 0;
};

ManualSleep::ManualSleep() : state_(std::make_shared<State>()) {}

SleepFunction ManualSleep::function() const {
  return [state = state_](std::chrono::milliseconds duration, std::stop_token stop) {
    std::unique_lock lock(state->mutex);
    const auto end = state->now + duration;
    state->started.push_back(duration);
    ++state->pending;
    state->changed.notify_all();
    const bool slept = state->changed.wait(lock, stop, [&] { return state->now >= end; });
    --state->pending;
    state->changed.notify_all();
    return slept;
  };
}

void ManualSleep::advance(std::chrono::milliseconds by) {
  std::lock_guard lock(state_->mutex);
  state_->now += by;
  state_->changed.notify_all();
}

std::chrono::milliseconds ManualSleep::now() const {
  std::lock_guard lock(state_->mutex);
  return state_->now;
}

std::vector<std::chrono::milliseconds> ManualSleep::started() const {
  std::lock_guard lock(state_->mutex);
  return state_->started;
}

std::size_t ManualSleep::pending() const {
  std::lock_guard lock(state_->mutex);
  return state_->pending;
}

bool ManualSleep::waitForStarted(std::size_t count) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state_->started.size() >= count; });
}

}  // namespace zandurex
