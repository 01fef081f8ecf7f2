#include "insertion/ActivationWait.h"

#include <chrono>
#include <memory>

namespace zandurex {

namespace {

constexpr std::chrono::milliseconds kPause{50};
constexpr int kPauses = 20;

void poll(MainQueue& queue, std::int32_t pid, std::function<bool(std::int32_t)> isFrontmost, int pausesLeft,
          std::function<void(bool)> then) {
  if (isFrontmost(pid)) return then(true);
  if (pausesLeft == 0) return then(false);
  queue.after(kPause, [&queue, pid, isFrontmost = std::move(isFrontmost), pausesLeft, then = std::move(then)] {
    poll(queue, pid, isFrontmost, pausesLeft - 1, then);
  });
}

}  // namespace

void ActivationWait::bringForward(MainQueue& queue, std::int32_t pid, std::function<void(bool)> then) const {
  if (isFrontmost(pid)) return then(true);
  activate(pid);
  poll(queue, pid, isFrontmost, kPauses, std::move(then));
}

}  // namespace zandurex
