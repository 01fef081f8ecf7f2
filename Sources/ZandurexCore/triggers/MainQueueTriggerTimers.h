#pragma once

#include <functional>
#include <memory>

#include "concurrency/MainQueue.h"
#include "triggers/TriggerAdapter.h"

namespace zandurex {

// The trigger timers as one-shot timers of the main queue. The queue must
// outlive the factory and its timers.
class MainQueueTriggerTimers final : public TriggerTimerFactory {
 public:
  MainQueueTriggerTimers(MainQueue& queue, std::function<double()> clock);

  std::unique_ptr<TriggerTimer> schedule(double deadline, std::function<void()> fire) override;

 private:
  MainQueue& queue_;
  std::function<double()> clock_;
};

}  // namespace zandurex
