#include "downloads/RecognitionPreparationModel.h"

#include <cmath>

#include "concurrency/Clocks.h"

namespace zandurex {

std::shared_ptr<RecognitionPreparationModel> RecognitionPreparationModel::create(
    MainQueue& mainQueue, std::shared_ptr<DownloadManager> downloads, Journal journal, std::function<double()> clock) {
  return std::shared_ptr<RecognitionPreparationModel>(
      new RecognitionPreparationModel(mainQueue, std::move(downloads), std::move(journal), std::move(clock)));
}

RecognitionPreparationModel::RecognitionPreparationModel(MainQueue& mainQueue,
                                                         std::shared_ptr<DownloadManager> downloads, Journal journal,
                                                         std::function<double()> clock)
    : mainQueue_(mainQueue),
      downloads_(std::move(downloads)),
      journal_(std::move(journal)),
      clock_(clock ? std::move(clock) : std::function<double()>(&Clocks::bootSeconds)),
      resources_{DownloadResource::parakeet, DownloadResource::vad} {}

bool RecognitionPreparationModel::isReady() const {
  for (const auto& resource : resources_) {
    if (downloads_->state(resource).kind() != DownloadState::Kind::ready) return false;
  }
  return true;
}

void RecognitionPreparationModel::prepare(std::stop_token cancellation, std::function<void(bool)> completion) {
  if (!preparing_ && isReady()) {
    mainQueue_.post([completion = std::move(completion)] { completion(true); });
    return;
  }
  if (cancellation.stop_requested()) {
    mainQueue_.post([completion = std::move(completion)] { completion(false); });
    return;
  }
  const std::uint64_t id = nextCaller_++;
  Caller& caller = callers_[id];
  caller.completion = std::move(completion);
  caller.handler.emplace(cancellation, [queue = &mainQueue_, weak = weak_from_this(), id] {
    queue->post([weak, id] {
      if (const auto self = weak.lock()) self->leave(id);
    });
  });
  if (preparing_) return;  // joins the preparation under way
  preparing_ = true;
  wasCancelled_ = false;
  changed();
  startAttempt();
}

void RecognitionPreparationModel::startAttempt() {
  attempt_.emplace();
  struct Attempt {
    std::size_t pending = 0;
    bool succeeded = true;
  };
  auto outcome = std::make_shared<Attempt>();
  outcome->pending = resources_.size();
  for (const auto& resource : resources_) {
    const double started = clock_();
    DownloadManager::PrepareOptions options;
    options.cancellation = attempt_->get_token();
    downloads_->prepare(resource, options, [weak = weak_from_this(), resource, started, outcome](bool ready) {
      const auto self = weak.lock();
      if (!self) return;
      const auto seconds = static_cast<long long>(std::floor(std::max(0.0, self->clock_() - started)));
      if (self->journal_) {
        self->journal_("подготовка распознавания: " + resource.id + " — " + (ready ? "готово" : "не вышло") +
                       " за " + std::to_string(seconds) + " с");
      }
      outcome->succeeded = outcome->succeeded && ready;
      if (--outcome->pending == 0) self->attemptEnded(outcome->succeeded);
    });
  }
}

void RecognitionPreparationModel::attemptEnded(bool succeeded) {
  attempt_.reset();
  if (!preparing_) return;
  if (succeeded) return finish(true);
  if (wasCancelled_) return finish(false);
  setWaiting(true);
}

void RecognitionPreparationModel::retry() {
  if (!waitingForRetry_ || !preparing_) return;
  setWaiting(false);
  startAttempt();
}

void RecognitionPreparationModel::cancel() {
  wasCancelled_ = true;
  if (attempt_) attempt_->request_stop();  // withdraws the attempt's waiters
  for (const auto& resource : resources_) downloads_->cancelPreloads(resource);
  setWaiting(false);
  // An attempt still running reports its end first; the callers learn then.
  if (preparing_ && !attempt_) finish(false);
}

void RecognitionPreparationModel::leave(std::uint64_t id) {
  const auto found = callers_.find(id);
  if (found == callers_.end()) return;
  auto completion = std::move(found->second.completion);
  callers_.erase(found);
  mainQueue_.post([completion = std::move(completion)] { completion(false); });
  if (callers_.empty() && preparing_) cancel();
}

void RecognitionPreparationModel::finish(bool result) {
  preparing_ = false;
  waitingForRetry_ = false;
  auto callers = std::move(callers_);
  callers_.clear();
  for (auto& [id, caller] : callers) {
    caller.handler.reset();
    mainQueue_.post([completion = std::move(caller.completion), result] { completion(result); });
  }
  changed();
}

void RecognitionPreparationModel::setWaiting(bool waiting) {
  if (waitingForRetry_ == waiting) return;
  waitingForRetry_ = waiting;
  changed();
}

void RecognitionPreparationModel::changed() {
  if (onChange_) onChange_();
}

}  // namespace zandurex
