#include "concurrency/ManualMainQueue.h"

#include <algorithm>

namespace zandurex {

void ManualMainQueue::post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard guard(mutex_);
  posted_.push_back(std::move(task));
}

TimerId ManualMainQueue::after(std::chrono::milliseconds delay, std::function<void()> task) {
  std::lock_guard guard(mutex_);
  const std::uint64_t id = nextTimer_++;
  if (task)
    timers_.emplace(TimerKey{now_ + std::max(delay, std::chrono::milliseconds{0}), id},
                    std::move(task));
  return TimerId{id};
}

void ManualMainQueue::cancel(TimerId timer) {
  std::function<void()> dropped;  // destroyed after the lock is released
  std::lock_guard guard(mutex_);
  const auto found = std::find_if(timers_.begin(), timers_.end(), [&](const auto& entry) {
    return entry.first.second == static_cast<std::uint64_t>(timer);
  });
  if (found == timers_.end()) return;
  dropped = std::move(found->second);
  timers_.erase(found);
}

std::size_t ManualMainQueue::drain() {
  std::size_t ran = 0;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard guard(mutex_);
      if (posted_.empty()) return ran;
      task = std::move(posted_.front());
      posted_.pop_front();
    }
    task();
    ++ran;
  }
}

void ManualMainQueue::advance(std::chrono::milliseconds by) {
  const std::chrono::milliseconds until = now() + std::max(by, std::chrono::milliseconds{0});
  while (auto task = takeDueTimer(until)) {
    task();
    drain();
  }
  {
    std::lock_guard guard(mutex_);
    now_ = until;
  }
  drain();
}

std::chrono::milliseconds ManualMainQueue::now() const {
  std::lock_guard guard(mutex_);
  return now_;
}

std::function<void()> ManualMainQueue::takeDueTimer(std::chrono::milliseconds until) {
  std::lock_guard guard(mutex_);
  if (timers_.empty() || timers_.begin()->first.first > until) return {};
  auto node = timers_.extract(timers_.begin());
  now_ = node.key().first;
  return std::move(node.mapped());
}

}  // namespace zandurex
