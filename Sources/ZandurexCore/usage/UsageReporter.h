#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "concurrency/MainQueue.h"
#include "usage/KeyboardUsageKind.h"
#include "usage/OnboardingEventName.h"
#include "usage/UsageConsentStore.h"
#include "usage/UsageCounters.h"
#include "usage/UsageEvent.h"
#include "usage/UsageQueueStorage.h"
#include "usage/UsageSender.h"
#include "usage/UsageWindow.h"

namespace zandurex {

// Collects anonymous usage statistics while, and only while, the user
// consents: finished activities fold into the open aggregation window, which
// closes windowSeconds after it opened and becomes one "usage.window" event;
// events wait in a send queue of at most 200 kept on disk and are sent in
// batches once the queue has been quiet for quietPeriod or its oldest event
// has waited maxHold, backing off after failures. Onboarding events recorded
// before the consent is decided are held apart and released or dropped with
// the decision.
//
// Main thread: every member and every timer runs there. Made only as a
// shared_ptr; timers and answers that arrive after it is gone do nothing.
class UsageReporter : public std::enable_shared_from_this<UsageReporter> {
 public:
  struct Settings {
    double windowSeconds = 300;
    double quietPeriod = 60;
    double maxHold = 300;
    std::string build = "0.0.0";  // the application's short version
  };

  // Restores (with consent) or discards (without) the stored state. The
  // storage and the main queue must outlive the reporter.
  static std::shared_ptr<UsageReporter> create(UsageConsentStore consent, UsageQueueStorage& storage,
                                               MainQueue& mainQueue, std::shared_ptr<UsageSender> sender,
                                               std::function<double()> now, Settings settings);

  void recordDictation(const DictationCounters& counters);
  void recordFailure(const DictationFailureCounters& counters);
  void recordSecretary(const SecretaryCounters& counters);
  void recordSubtitles(const SubtitlesCounters& counters);
  void recordHover(const HoverCounters& counters);
  void recordKeyboard(KeyboardUsageKind kind);
  void recordOnboarding(OnboardingEventName name, JSONValue::Object properties);
  void releaseOnboardingQueue();
  void discardOnboardingQueue();
  void closeWindow();
  // Starts a send attempt soon, on the main queue.
  void flush();

  const std::vector<UsageEvent>& queue() const { return queue_; }
  const std::vector<UsageEvent>& onboardingQueue() const { return onboardingQueue_; }
  const UsageWindow& window() const { return window_; }
  double windowStartedAt() const { return windowStartedAt_; }
  std::optional<double> retryAfter() const { return retryAfter_; }
  int failedAttempts() const { return failedAttempts_; }

  static constexpr std::size_t maxQueued = 200;
  // "startedAt" in the window file counts from 2001-01-01 00:00:00 UTC.
  static constexpr double referenceDateOffset = 978'307'200;

 private:
  UsageReporter(UsageConsentStore consent, UsageQueueStorage& storage, MainQueue& mainQueue,
                std::shared_ptr<UsageSender> sender, std::function<double()> now, Settings settings);

  bool consentGiven() const { return consent_.enabled() == true; }
  void restore();
  void discardStored();
  // Applies the change to the open window and stores it, with consent only.
  void changeWindow(const std::function<void(UsageWindow&)>& change);
  void scheduleWindowClose();
  void persistWindow();
  void enqueue(UsageEvent event);
  void trimQueue();
  void saveQueue();
  void persistOnboarding();
  void scheduleFlush();
  void flushNow();
  void finishSend(bool sent, const std::vector<std::uint64_t>& batch);
  std::weak_ptr<UsageReporter> weak() { return weak_from_this(); }

  UsageConsentStore consent_;
  UsageQueueStorage& storage_;
  MainQueue& mainQueue_;
  std::shared_ptr<UsageSender> sender_;
  std::function<double()> now_;
  Settings settings_;
  UsageWindow window_;
  double windowStartedAt_;
  std::string windowModel_;
  std::optional<TimerId> windowCloseTask_;
  std::vector<UsageEvent> queue_;
  std::vector<UsageEvent> onboardingQueue_;
  bool isSending_ = false;
  std::optional<TimerId> pendingFlush_;
  std::optional<double> retryAfter_;
  int failedAttempts_ = 0;
};

}  // namespace zandurex
