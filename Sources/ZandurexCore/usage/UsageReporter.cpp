#include "usage/UsageReporter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <utility>

namespace zandurex {

namespace {

constexpr double kLongestBackOff = 3600;

std::chrono::milliseconds milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.0) * 1000.0)));
}

std::string pair(const std::string& from, const std::string& to) { return from + "-" + to; }

struct StoredWindow {
  double startedAt = 0;
  std::string model;
  UsageWindow window;
};
ZANDUREX_JSON_RECORD(StoredWindow, startedAt, model, window)

}  // namespace

std::shared_ptr<UsageReporter> UsageReporter::create(UsageConsentStore consent, UsageQueueStorage& storage,
                                                     MainQueue& mainQueue, std::shared_ptr<UsageSender> sender,
                                                     std::function<double()> now, Settings settings) {
  std::shared_ptr<UsageReporter> reporter(new UsageReporter(std::move(consent), storage, mainQueue, std::move(sender),
                                                            std::move(now), std::move(settings)));
  reporter->restore();
  return reporter;
}

UsageReporter::UsageReporter(UsageConsentStore consent, UsageQueueStorage& storage, MainQueue& mainQueue,
                             std::shared_ptr<UsageSender> sender, std::function<double()> now, Settings settings)
    : consent_(std::move(consent)),
      storage_(storage),
      mainQueue_(mainQueue),
      sender_(std::move(sender)),
      now_(std::move(now)),
      settings_(std::move(settings)),
      windowStartedAt_(now_()) {}

void UsageReporter::restore() {
  onboardingQueue_ = UsageEvent::decodeList(storage_.readOnboarding());
  if (!consentGiven()) return discardStored();
  queue_ = UsageEvent::decodeList(storage_.readQueue());
  if (const auto bytes = storage_.readWindow()) {
    try {
      const auto stored = nlohmann::json::parse(*bytes).get<StoredWindow>();
      window_ = stored.window;
      windowModel_ = stored.model;
      windowStartedAt_ = stored.startedAt + referenceDateOffset;
    } catch (const std::exception&) {
      // A window that does not read back whole is not restored.
    }
  }
  scheduleWindowClose();
  scheduleFlush();
}

void UsageReporter::discardStored() {
  if (!storage_.readQueue() && !storage_.readWindow()) return;
  queue_.clear();
  window_ = {};
  storage_.replaceQueue("[]");
  persistWindow();
}

void UsageReporter::changeWindow(const std::function<void(UsageWindow&)>& change) {
  if (!consentGiven()) return;
  change(window_);
  persistWindow();
  scheduleWindowClose();
}

void UsageReporter::recordDictation(const DictationCounters& counters) {
  changeWindow([&](UsageWindow& window) {
    UsageBucket& bucket = counters.targetLanguage ? window.translatedDictation : window.plainDictation;
    bucket.addDictation(counters.seconds, counters.characters, counters.latency, counters.recognizeElapsed,
                        counters.translateElapsed, counters.styleElapsed, counters.tailTimedOut);
    ++window.dictationByLanguage[counters.language];
    ++window.dictationByPreset[counters.preset];
    ++window.dictationByMode[counters.mode];
    if (counters.compute) ++window.dictationByCompute[*counters.compute];
    if (counters.targetLanguage) ++window.dictationByPair[pair(counters.language, *counters.targetLanguage)];
    // Never cleared: the latest model seen, across windows and launches.
    if (!counters.model.empty()) windowModel_ = counters.model;
  });
}

void UsageReporter::recordFailure(const DictationFailureCounters& counters) {
  changeWindow([&](UsageWindow& window) {
    ++window.dictationFailures[std::string(rawValue(counters.reason))];
    ++window.dictationFailedByLanguage[counters.language];
    ++window.dictationFailedByPreset[counters.preset];
  });
}

void UsageReporter::recordSecretary(const SecretaryCounters& counters) {
  changeWindow([&](UsageWindow& window) {
    window.secretary.add(counters.seconds, counters.speechSeconds, counters.characters, 0,
                         counters.recognizeElapsed * 1000, 0, 0);
    ++window.secretaryByLanguage[counters.language];
    if (counters.compute) ++window.secretaryByCompute[*counters.compute];
  });
}

void UsageReporter::recordSubtitles(const SubtitlesCounters& counters) {
  changeWindow([&](UsageWindow& window) {
    window.subtitles.add(counters.seconds, 0, counters.characters, 0, 0, counters.translateElapsed * 1000, 0);
    ++window.subtitlesByPair[pair(counters.language, counters.targetLanguage)];
  });
}

void UsageReporter::recordHover(const HoverCounters& counters) {
  changeWindow([&](UsageWindow& window) {
    window.hover.add(0, 0, counters.characters, 0, 0, counters.translateElapsed * 1000, 0);
    ++window.hoverByPair[pair(counters.language, counters.targetLanguage)];
  });
}

void UsageReporter::recordKeyboard(KeyboardUsageKind kind) {
  changeWindow([&](UsageWindow& window) { ++window.keyboardByKind[std::string(rawValue(kind))]; });
}

// The window's start is the moment the previous one closed, not its first
// record: a record arriving later than windowSeconds after it closes the
// window at once.
void UsageReporter::scheduleWindowClose() {
  if (windowCloseTask_ || window_.isEmpty()) return;
  const double delay = windowStartedAt_ + settings_.windowSeconds - now_();
  windowCloseTask_ = mainQueue_.after(milliseconds(delay), [weak = weak()] {
    if (const auto reporter = weak.lock()) {
      reporter->windowCloseTask_.reset();
      reporter->closeWindow();
    }
  });
}

void UsageReporter::closeWindow() {
  if (windowCloseTask_) mainQueue_.cancel(*windowCloseTask_);
  windowCloseTask_.reset();
  const UsageWindow closed = std::exchange(window_, UsageWindow{});
  const double startedAt = std::exchange(windowStartedAt_, now_());
  persistWindow();
  if (!consentGiven()) return;
  const std::optional<std::string> model = windowModel_.empty() ? std::nullopt : std::optional(windowModel_);
  auto event = closed.event(static_cast<std::int64_t>(settings_.windowSeconds), model, settings_.build);
  if (event.isEmpty) return;
  enqueue(UsageEvent{"usage.window", startedAt, std::move(event.properties)});
}

void UsageReporter::persistWindow() {
  try {
    const StoredWindow stored{windowStartedAt_ - referenceDateOffset, windowModel_, window_};
    storage_.replaceWindow(nlohmann::json(stored).dump());
  } catch (const std::exception&) {
    // The window in memory stays authoritative.
  }
}

void UsageReporter::enqueue(UsageEvent event) {
  if (!consentGiven()) return;
  queue_.push_back(std::move(event));
  trimQueue();
  saveQueue();
  scheduleFlush();
}

void UsageReporter::trimQueue() {
  if (queue_.size() > maxQueued) queue_.erase(queue_.begin(), queue_.end() - maxQueued);
}

void UsageReporter::saveQueue() {
  if (const auto bytes = UsageEvent::encodeList(queue_)) storage_.replaceQueue(*bytes);
}

void UsageReporter::persistOnboarding() {
  if (const auto bytes = UsageEvent::encodeList(onboardingQueue_)) storage_.replaceOnboarding(*bytes);
}

void UsageReporter::recordOnboarding(OnboardingEventName name, JSONValue::Object properties) {
  const auto consent = consent_.enabled();
  if (consent == false) return;
  UsageEvent event{std::string(rawValue(name)), now_(), std::move(properties)};
  if (consent == true) return enqueue(std::move(event));
  onboardingQueue_.push_back(std::move(event));
  persistOnboarding();
}

void UsageReporter::releaseOnboardingQueue() {
  if (!consentGiven()) return;
  queue_.insert(queue_.end(), onboardingQueue_.begin(), onboardingQueue_.end());
  trimQueue();
  onboardingQueue_.clear();
  persistOnboarding();
  saveQueue();
  scheduleFlush();
}

void UsageReporter::discardOnboardingQueue() {
  onboardingQueue_.clear();
  persistOnboarding();
}

// Every new event postpones the flush by the quiet period, but never beyond
// maxHold after the oldest waiting event, and never before the back-off ends.
void UsageReporter::scheduleFlush() {
  if (queue_.empty() || !consentGiven()) return;
  if (pendingFlush_) mainQueue_.cancel(*pendingFlush_);
  const double now = now_();
  double due = std::min(now + settings_.quietPeriod, queue_.front().at + settings_.maxHold);
  if (retryAfter_ && *retryAfter_ > due) due = *retryAfter_;
  pendingFlush_ = mainQueue_.after(milliseconds(due - now), [weak = weak()] {
    if (const auto reporter = weak.lock()) {
      reporter->pendingFlush_.reset();
      reporter->flush();
    }
  });
}

void UsageReporter::flush() {
  mainQueue_.post([weak = weak()] {
    if (const auto reporter = weak.lock()) reporter->flushNow();
  });
}

void UsageReporter::flushNow() {
  if (pendingFlush_) mainQueue_.cancel(*pendingFlush_);
  pendingFlush_.reset();
  if (isSending_) return;  // the running send schedules the next one when it ends
  if (queue_.empty() || !consentGiven()) return;
  auto batch = UsageSender::fittingBatch(queue_);
  std::vector<std::uint64_t> identities;
  for (const auto& event : batch) identities.push_back(event.identity);
  isSending_ = true;
  sender_->send(std::move(batch), [weak = weak(), identities = std::move(identities)](bool sent) {
    if (const auto reporter = weak.lock()) reporter->finishSend(sent, identities);
  });
}

void UsageReporter::finishSend(bool sent, const std::vector<std::uint64_t>& batch) {
  if (sent) {
    // Exactly the batch's own events: the queue may have been trimmed or
    // grown while the batch was in flight.
    const std::set<std::uint64_t> sentEvents(batch.begin(), batch.end());
    std::erase_if(queue_, [&](const UsageEvent& event) { return sentEvents.contains(event.identity); });
    saveQueue();
    retryAfter_.reset();
    failedAttempts_ = 0;
  } else {
    ++failedAttempts_;
    const double delay =
        std::min(settings_.quietPeriod * std::pow(2.0, std::min(failedAttempts_ - 1, 16)), kLongestBackOff);
    retryAfter_ = now_() + delay;
  }
  isSending_ = false;
  scheduleFlush();
}

}  // namespace zandurex
