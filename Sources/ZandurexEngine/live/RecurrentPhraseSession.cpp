#include "live/RecurrentPhraseSession.h"

#include <exception>
#include <utility>

#include "concurrency/CancellationError.h"
#include "shared/SharedRecognizerError.h"

namespace zandurex {

namespace {

constexpr double sampleRate = 16000;

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

RecurrentPhraseSession::RecurrentPhraseSession(std::unique_ptr<LivePhraseSession> window,
                                               std::shared_ptr<LivePhraseDraftRecognizing> draftRecognizer,
                                               std::shared_ptr<LivePhraseSessionState> state,
                                               RecognitionWorkScheduler& scheduler, RecognitionConsumer consumer,
                                               RecognitionChannelID channel, std::int64_t chunkID,
                                               UpdateSink onUpdate, Clock now, Sleep sleep)
    : window_(std::move(window)),
      draftRecognizer_(std::move(draftRecognizer)),
      state_(std::move(state)),
      scheduler_(scheduler),
      consumer_(consumer),
      channel_(std::move(channel)),
      chunkID_(chunkID),
      onUpdate_(std::move(onUpdate)),
      now_(std::move(now)),
      sleep_(std::move(sleep)),
      origin_(now_()) {
  model_.startSession();
  model_.beginChunk(chunkID_);
}

RecurrentPhraseSession::~RecurrentPhraseSession() {
  {
    std::lock_guard lock(mutex_);
    isClosed_ = true;
  }
  timer_ = {};  // stops and joins
  window_.reset();
}

double RecurrentPhraseSession::tickSeconds(double phraseSeconds) {
  // The ticks keep the model's recording pace.
  return LiveDraftModel::stepMilliseconds(LiveDraftModel::Pace::recording, phraseSeconds) / 1000;
}

void RecurrentPhraseSession::append(std::span<const float> samples) {
  std::lock_guard feed(feedMutex_);
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return;
    samples_.insert(samples_.end(), samples.begin(), samples.end());
    if (!timer_.joinable() && !usesWindow_) {
      timer_ = std::jthread([this](std::stop_token stop) { runTimer(std::move(stop)); });
    }
  }
  window_->append(samples);
}

void RecurrentPhraseSession::runTimer(std::stop_token stop) {
  double instant = now_();
  while (true) {
    const auto interval = tick(instant, stop);
    if (!interval) return;
    double next = instant + *interval;
    while (next <= now_()) next += *interval;  // missed ticks are skipped
    if (!sleep_(next - now_(), stop) || stop.stop_requested()) return;
    instant = next;
  }
}

std::optional<double> RecurrentPhraseSession::tick(double instant, std::stop_token stop) {
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return std::nullopt;
  }
  if (state_->isTripped()) {
    switchToWindow();
    return std::nullopt;
  }
  Lock lock(mutex_);
  if (isClosed_) return std::nullopt;
  const double phraseSeconds = static_cast<double>(samples_.size()) / sampleRate;
  const double interval = tickSeconds(phraseSeconds);
  if (now_() >= instant + interval) return interval;  // a late tick starts no draft
  LiveDraftModel before = model_;
  const auto request = model_.nextRequest(phraseSeconds, (instant - origin_) * 1000);
  if (!request) return interval;
  const std::int64_t token = ++requestNumber_;
  const std::int64_t generation = generation_;
  pendingDraft_ = PendingDraft{token, generation, *request, std::move(before)};
  const std::vector<float> snapshot = samples_;
  lock.unlock();

  const DraftOutcome outcome = runDraft(token, generation, snapshot, instant + interval, std::move(stop));
  completeDraft(outcome, token, generation);
  return interval;
}

RecurrentPhraseSession::DraftOutcome RecurrentPhraseSession::runDraft(std::int64_t token, std::int64_t generation,
                                                                      const std::vector<float>& snapshot,
                                                                      double validUntil, std::stop_token stop) {
  const DraftOutcome skipped{DraftOutcome::Kind::skipped, {}};
  try {
    const auto answer = scheduler_.runDraft(
        consumer_, channel_, validUntil,
        [&]() -> DraftOutcome {
          if (!mayStartDraft(token, generation, validUntil)) return skipped;
          const double started = now_();
          try {
            RecurrentDraftResult result = draftRecognizer_->recognizeDraft(snapshot);
            state_->recordSuccess((now_() - started) * 1000);
            return {DraftOutcome::Kind::success, std::move(result)};
          } catch (const SharedRecognizerError& error) {
            if (error.kind() == SharedRecognizerError::Kind::notPrepared) return skipped;
            state_->recordFailure();
          } catch (const std::exception&) {
            state_->recordFailure();
          }
          return {DraftOutcome::Kind::failure, {}};
        },
        std::move(stop));
    return answer.value_or(skipped);
  } catch (const std::exception&) {
    return skipped;  // withdrawn by the scheduler
  }
}

bool RecurrentPhraseSession::mayStartDraft(std::int64_t token, std::int64_t generation, double validUntil) {
  const bool tripped = state_->isTripped();
  std::lock_guard lock(mutex_);
  return !tripped && !isClosed_ && generation_ == generation && pendingDraft_ && pendingDraft_->token == token &&
         now_() < validUntil;
}

void RecurrentPhraseSession::completeDraft(const DraftOutcome& outcome, std::int64_t token, std::int64_t generation) {
  {
    std::lock_guard lock(mutex_);
    if (!pendingDraft_ || pendingDraft_->token != token || pendingDraft_->generation != generation) return;
  }
  const bool tripped = state_->isTripped();
  Lock lock(mutex_);
  if (!pendingDraft_ || pendingDraft_->token != token) return;
  PendingDraft pending = std::move(*pendingDraft_);
  pendingDraft_.reset();

  if (outcome.kind == DraftOutcome::Kind::success) {
    model_.accept(outcome.result.text, pending.request, 0);
    if (isClosed_ || generation_ != generation) return;
    if (tripped || usesWindow_) {
      lock.unlock();
      switchToWindow();
      return;
    }
    draftLine_ = model_.line();
    const std::string text = draftLine_ ? draftLine_->confirmed + draftLine_->tail : "";
    if (!text.empty()) hasShownRecurrentDraft_ = true;
    displaysRecurrentDraft_ = !text.empty();
    visibleText_ = text;
    lastDelivered_ = LiveParakeetUpdate{text, false, outcome.result.confidence};
    if (onUpdate_) onUpdate_(*lastDelivered_);  // drafts are never de-duplicated
    return;
  }
  // Undo the request so that the next tick may ask again.
  model_ = std::move(pending.before);
  if (isClosed_) model_.closeChunk(chunkID_);
  if (tripped && !isClosed_) {
    lock.unlock();
    switchToWindow();
  }
}

void RecurrentPhraseSession::receiveWindowUpdate(const LiveParakeetUpdate& update) {
  std::int64_t revision = 0;
  {
    std::lock_guard lock(mutex_);
    if (isClosed_ || update.isFinal) return;
    latestWindowUpdate_ = update;
    revision = ++windowRevision_;
  }
  const bool tripped = state_->isTripped();
  Lock lock(mutex_);
  if (isClosed_ || windowRevision_ != revision) return;
  if (tripped) usesWindow_ = true;
  if (usesWindow_) {
    deliver(lock, update, true);
  } else if (!hasShownRecurrentDraft_ && !update.text.empty()) {
    deliver(lock, update, false);
  }
}

void RecurrentPhraseSession::switchToWindow() {
  std::int64_t revision = 0;
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return;
    usesWindow_ = true;
    revision = windowRevision_;
  }
  std::string text = window_->currentText();
  Lock lock(mutex_);
  if (isClosed_) return;
  if (windowRevision_ != revision && latestWindowUpdate_) text = latestWindowUpdate_->text;
  const auto confidence = latestWindowUpdate_ ? latestWindowUpdate_->confidence : std::nullopt;
  if (!text.empty() || !visibleText_.empty()) deliver(lock, {text, false, confidence}, true);
}

void RecurrentPhraseSession::deliver(Lock&, const LiveParakeetUpdate& update, bool deduplicate) {
  displaysRecurrentDraft_ = false;
  visibleText_ = update.text;
  if (deduplicate && lastDelivered_ == update) return;
  lastDelivered_ = update;
  if (onUpdate_) onUpdate_(update);
}

std::string RecurrentPhraseSession::currentText() const {
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return visibleText_;
  }
  // Reading the text after the fuse tripped switches the display for good.
  if (state_->isTripped()) const_cast<RecurrentPhraseSession*>(this)->switchToWindow();
  std::lock_guard lock(mutex_);
  return visibleText_;
}

std::optional<LiveDraftLine> RecurrentPhraseSession::draftLine() const {
  std::lock_guard lock(mutex_);
  return draftLine_;
}

LiveParakeetUpdate RecurrentPhraseSession::finish() {
  std::promise<LiveParakeetUpdate> outcome;
  std::jthread timer;
  {
    std::lock_guard lock(mutex_);
    if (finishOutcome_) {
      const auto earlier = *finishOutcome_;
      return earlier.get();
    }
    finishOutcome_ = outcome.get_future().share();
    isClosed_ = true;
    ++generation_;
    model_.closeChunk(chunkID_);
    timer = std::move(timer_);
  }
  timer = {};  // stops the timer and waits for a draft in progress
  const auto answer = *finishOutcome_;

  std::lock_guard feed(feedMutex_);
  try {
    const LiveParakeetUpdate update = window_->finish();
    Lock lock(mutex_);
    if (displaysRecurrentDraft_ && isBlank(update.text)) deliver(lock, {"", false, std::nullopt}, true);
    visibleText_ = update.text;
    draftLine_.reset();
    samples_.clear();
    if (onUpdate_) onUpdate_(update);
    outcome.set_value(update);
  } catch (...) {
    {
      std::lock_guard lock(mutex_);
      visibleText_.clear();
      draftLine_.reset();
      samples_.clear();
    }
    outcome.set_exception(std::current_exception());
  }
  return answer.get();
}

}  // namespace zandurex
