#pragma once
// Test helpers for code that runs on tasks of its own: a gate an operation
// waits at until the test opens it, and a wait for a condition that another
// thread makes true. Both are safe to copy into tasks that outlive the test.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace zandurex::test {

class Gate {
 public:
  Gate() : opened_(promise_->get_future().share()) {}

  // Called on the operation's task: blocks until open(), ignoring any stop.
  void pass() const { opened_.wait(); }
  void open() const {
    if (!openedOnce_->exchange(true)) promise_->set_value();
  }

 private:
  std::shared_ptr<std::promise<void>> promise_ = std::make_shared<std::promise<void>>();
  std::shared_ptr<std::atomic<bool>> openedOnce_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_future<void> opened_;
};

// Polls the condition until it holds; the real-time limit is only a safety net
// that turns a hang into a failed check.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::yield();
  }
  return true;
}

// Whether a future has its value already, without waiting.
template <class Future>
bool ready(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The future's value, waiting at most the safety limit.
template <class Future>
[[nodiscard]] bool settles(const Future& future) {
  return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

}  // namespace zandurex::test
