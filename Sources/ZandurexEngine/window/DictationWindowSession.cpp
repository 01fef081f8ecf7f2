#include "window/DictationWindowSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "concurrency/CancellationError.h"
#include "speech/UnknownToken.h"
#include "window/SlidingWindowTranscription.h"

namespace zandurex {

namespace {

constexpr double sampleRate = 16'000;

// The settings are internal constants; a length that does not fit is a programming error.
std::int64_t samplesOf(double seconds) {
  const double samples = std::trunc(seconds * sampleRate);
  if (!std::isfinite(samples) || std::abs(samples) >= 9.2e18) std::abort();
  return static_cast<std::int64_t>(samples);
}

std::string joinedCleaned(const std::string& confirmed, const std::string& volatileText) {
  std::string joined;
  for (const std::string* part : {&confirmed, &volatileText}) {
    if (part->empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += *part;
  }
  return UnknownToken::cleaned(joined, "");
}

}  // namespace

DictationWindowSession::DictationWindowSession(std::shared_ptr<SlidingWindowRecognizing> engine,
                                               std::optional<SlidingWindowSettings> config, bool ownsEngine,
                                               double pendingTimeoutSeconds, Clock now, ProgressSink onProgress)
    : engine_(std::move(engine)),
      config_(std::move(config)),
      ownsEngine_(ownsEngine),
      pendingTimeout_(pendingTimeoutSeconds),
      now_(std::move(now)),
      onProgress_(std::move(onProgress)) {}

DictationWindowSession::~DictationWindowSession() { cancel(); }

std::int64_t DictationWindowSession::windowsDue(std::int64_t fedSamples, const SlidingWindowSettings& config) {
  const std::int64_t chunk = samplesOf(config.chunkSeconds);
  const std::int64_t need = chunk + samplesOf(config.rightContextSeconds);
  if (chunk < 1 || fedSamples < need) return 0;
  return (fedSamples - need) / chunk + 1;
}

std::int64_t DictationWindowSession::windowsTotal(std::int64_t totalSamples, const SlidingWindowSettings& config) {
  const std::int64_t chunk = samplesOf(config.chunkSeconds);
  if (chunk < 1 || totalSamples < 1) return 0;
  const std::int64_t due = windowsDue(totalSamples, config);
  const std::int64_t rest = totalSamples - due * chunk;
  return rest < 1 ? due : due + (rest + chunk - 1) / chunk;
}

DictationWindowProgress DictationWindowSession::progress() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

std::int64_t DictationWindowSession::fedSamples() const {
  std::lock_guard lock(mutex_);
  return fed_;
}

bool DictationWindowSession::isWindowPending() const {
  std::lock_guard lock(mutex_);
  if (!config_ || isClosed_ || windowCount_ >= dueSeen_ || !pendingSince_) return false;
  return now_() - *pendingSince_ < pendingTimeout_;
}

void DictationWindowSession::start() {
  {
    std::lock_guard lock(mutex_);
    if (isStarted_ || isClosed_) return;
    isStarted_ = true;
  }
  try {
    engine_->startStreaming([this](const StreamingTextUpdate& update) { handle(update); });
  } catch (...) {
    close(true);
    throw;
  }
}

void DictationWindowSession::feed(std::span<const float> samples) {
  for (std::size_t offset = 0; offset < samples.size(); offset += feedPieceSamples) {
    const auto piece = samples.subspan(offset, std::min(feedPieceSamples, samples.size() - offset));
    {
      // Checked before every piece: finish or cancel may come while the
      // previous one was being streamed.
      std::lock_guard lock(mutex_);
      if (!isStarted_ || isFinishing_ || isClosed_) return;
      fed_ += static_cast<std::int64_t>(piece.size());
      markDueWindows();
    }
    engine_->streamAudio(piece);
  }
}

void DictationWindowSession::markDueWindows() {
  if (!config_) return;
  const std::int64_t due = windowsDue(fed_, *config_);
  if (due <= dueSeen_) return;
  dueSeen_ = due;
  if (windowCount_ >= due) return;
  if (!pendingSince_) pendingSince_ = now_();  // a wait already running is not restarted
}

double DictationWindowSession::rightEdgeSeconds(std::int64_t window) const {
  if (!config_) return static_cast<double>(fed_) / sampleRate;
  const std::int64_t end = samplesOf(config_->chunkSeconds) * (window + 1);
  if (window < windowsDue(fed_, *config_)) {
    return static_cast<double>(end + samplesOf(config_->rightContextSeconds)) / sampleRate;
  }
  return static_cast<double>(std::min(fed_, end)) / sampleRate;
}

void DictationWindowSession::handle(const StreamingTextUpdate& update) {
  const bool hasTimings = !update.tokenTimings.empty();
  const double firstStart = hasTimings ? update.tokenTimings.front().start : 0;
  const double lastEnd = hasTimings ? update.tokenTimings.back().end : 0;
  std::int64_t window = 0;
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return;
    window = windowCount_;
    const TranscriptAccumulator& accumulator = collector_.accumulator();
    const std::string piece = UnknownToken::cleaned(update.text, accumulator.text());
    auto words = SlidingWindowTranscription::cleanedWords(SlidingWindowTranscription::groupIntoWords(update.tokenTimings));
    double previousEnd = 0;
    if (!accumulator.segments().empty()) {
      previousEnd = accumulator.segments().back().start + accumulator.segments().back().duration;
    }
    const double start = hasTimings ? firstStart : previousEnd;
    const double duration = hasTimings && lastEnd - firstStart >= 0 ? lastEnd - firstStart : 0;
    collector_.append(piece, start, duration, update.confidence, std::move(words), hasTimings);
  }
  const std::string confirmed = engine_->confirmedTranscript();
  const std::string volatileText = engine_->volatileTranscript();
  DictationWindowProgress published;
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return;
    windowCount_ = window + 1;
    if (windowCount_ < dueSeen_) {
      pendingSince_ = now_();  // the next due window starts its wait now
    } else {
      pendingSince_.reset();
    }
    latest_ = {joinedCleaned(confirmed, volatileText), windowCount_, hasTimings ? lastEnd : rightEdgeSeconds(window)};
    published = latest_;
  }
  if (onProgress_) onProgress_(published);
}

DictationWindowOutcome DictationWindowSession::finish() {
  {
    std::lock_guard lock(mutex_);
    if (!isStarted_ || isClosed_ || isFinishing_) throw CancellationError();
    isFinishing_ = true;
  }
  std::string finalText;
  try {
    finalText = engine_->finish();
  } catch (...) {
    close(true);
    throw;
  }
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) throw CancellationError();
  }
  // Ends the update stream: every window update has been handled when it returns.
  engine_->cancel();
  DictationWindowOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) throw CancellationError();
    outcome.expectedWindows = config_ ? windowsTotal(fed_, *config_) : 0;
    outcome.collected = collector_.result();
    outcome.windows = windowCount_;
  }
  outcome.text = UnknownToken::cleaned(finalText, "");
  close(false);
  return outcome;
}

void DictationWindowSession::cancel() { close(true); }

void DictationWindowSession::close(bool cancelEngine) {
  {
    std::lock_guard lock(mutex_);
    if (isClosed_) return;
    isClosed_ = true;
    pendingSince_.reset();
  }
  if (cancelEngine) engine_->cancel();
  if (ownsEngine_) engine_->cleanup();
}

}  // namespace zandurex
