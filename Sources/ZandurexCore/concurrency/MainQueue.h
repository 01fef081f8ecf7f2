#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace zandurex {

// Names a one-shot timer scheduled with MainQueue::after. Ids are never reused
// by one queue, so cancelling an id whose timer already ran is harmless.
enum class TimerId : std::uint64_t {};

// The main thread's event loop as seen from the Qt-free libraries. Every
// member may be called from any thread; tasks always run on the main thread,
// posted tasks in the order they were posted.
class MainQueue {
 public:
  virtual ~MainQueue() = default;

  // Runs the task on the main thread soon.
  virtual void post(std::function<void()> task) = 0;

  // Runs the task once on the main thread after at least the delay.
  virtual TimerId after(std::chrono::milliseconds delay, std::function<void()> task) = 0;

  // Drops a pending timer; its task never runs afterwards. Unknown and
  // already fired ids are ignored.
  virtual void cancel(TimerId timer) = 0;
};

}  // namespace zandurex
