#include "triggers/MainQueueTriggerTimers.h"

#include <algorithm>
#include <cmath>

namespace zandurex {

namespace {

class QueuedTimer final : public TriggerTimer {
 public:
  QueuedTimer(MainQueue& queue, TimerId id) : queue_(queue), id_(id) {}
  void cancel() override { queue_.cancel(id_); }

 private:
  MainQueue& queue_;
  TimerId id_;
};

}  // namespace

MainQueueTriggerTimers::MainQueueTriggerTimers(MainQueue& queue, std::function<double()> clock)
    : queue_(queue), clock_(std::move(clock)) {}

std::unique_ptr<TriggerTimer> MainQueueTriggerTimers::schedule(double deadline, std::function<void()> fire) {
  // Rounded up, so the timer never fires before its deadline, but past the
  // noise of subtracting two clock readings (100.4 - 100.0 is not 0.4).
  const double delay = std::max(0.0, deadline - clock_());
  const auto milliseconds = std::chrono::milliseconds(static_cast<long long>(std::ceil(delay * 1000 - 1e-6)));
  return std::make_unique<QueuedTimer>(queue_, queue_.after(milliseconds, std::move(fire)));
}

}  // namespace zandurex
