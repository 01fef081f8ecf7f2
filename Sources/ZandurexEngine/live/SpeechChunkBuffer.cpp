#include "live/SpeechChunkBuffer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace zandurex {

namespace {

constexpr std::int64_t cutFrameSamples = 320;  // 20 ms
constexpr double cutQuietRatio = 0.35;
constexpr std::int64_t flushOverlapSamples = 24'000;  // 1.5 s
constexpr std::int64_t retainedTailSamples = 32'000;  // 2 s
constexpr std::int64_t trimStepSamples = 160'000;     // 10 s

}  // namespace

SpeechChunkBuffer::SpeechChunkBuffer(std::shared_ptr<const VoiceActivityDetecting> vad, VadSettings config,
                                     std::int64_t minChunkSamples, std::int64_t maxChunkSamples)
    : vad_(std::move(vad)), minChunkSamples_(minChunkSamples), config_(config), maxChunkSamples_(maxChunkSamples) {}

std::int64_t SpeechChunkBuffer::maxChunkSamples() const {
  std::lock_guard lock(mutex_);
  return maxChunkSamples_;
}

void SpeechChunkBuffer::setMaxChunkSamples(std::int64_t samples) {
  std::lock_guard lock(mutex_);
  maxChunkSamples_ = samples;
}

double SpeechChunkBuffer::minSilenceDuration() const {
  std::lock_guard lock(mutex_);
  return config_.minimumSilenceSeconds;
}

void SpeechChunkBuffer::setMinSilenceDuration(double seconds) {
  std::lock_guard lock(mutex_);
  config_.minimumSilenceSeconds = seconds;
}

std::optional<OpenChunkSnapshot> SpeechChunkBuffer::openChunkSnapshot() const {
  std::lock_guard lock(mutex_);
  if (!speechStartIndex_ || analysedEnd_ < *speechStartIndex_) return std::nullopt;
  return OpenChunkSnapshot{chunkID_, slice(std::max(*speechStartIndex_, droppedSamples_), analysedEnd_)};
}

std::vector<SpeechChunkLifecycleEvent> SpeechChunkBuffer::append(std::span<const float> samples) {
  std::lock_guard lock(mutex_);
  everything_.insert(everything_.end(), samples.begin(), samples.end());
  std::vector<SpeechChunkLifecycleEvent> events;
  for (const auto& block : chunker_.append(samples)) {
    VadStreamResult result = vad_->processStreamingChunk(block, std::move(state_), config_, false, 1);
    state_ = std::move(result.state);
    if (result.event && result.event->kind == VadStreamEvent::Kind::speechEnd) {
      if (speechStartIndex_) events.emplace_back(closeOpenChunk(result.event->sampleIndex, false));
      continue;  // a chunk that just closed is not tested against the maximum
    }
    if (result.event) {
      // A chunk still open is closed, not silently replaced: its audio is
      // kept for whoever recognises it.
      if (speechStartIndex_) events.emplace_back(closeOpenChunk(result.event->sampleIndex, false));
      speechStartIndex_ = result.event->sampleIndex;
      ++chunkID_;
      events.emplace_back(SpeechChunkStarted{slice(*speechStartIndex_, receivedEnd())});
    }
    if (speechStartIndex_ && receivedEnd() - *speechStartIndex_ >= maxChunkSamples_) {
      const std::int64_t start = *speechStartIndex_;
      const std::vector<float> window = slice(start, start + maxChunkSamples_);
      const std::int64_t cut = start + forcedCutLength(window, maxChunkSamples_ / 4, cutFrameSamples, cutQuietRatio);
      events.emplace_back(closeOpenChunk(cut, true));
      speechStartIndex_ = cut;
      ++chunkID_;
      events.emplace_back(SpeechChunkStarted{});
    }
  }
  trimHead();
  analysedEnd_ = receivedEnd();
  return events;
}

std::optional<SpeechChunkEvent> SpeechChunkBuffer::flush() {
  std::lock_guard lock(mutex_);
  analysedEnd_ = receivedEnd();
  if (!speechStartIndex_) return std::nullopt;
  std::int64_t start = *speechStartIndex_;
  speechStartIndex_.reset();
  std::int64_t overlap = 0;
  if (lastClosedChunkEnd_ && start - *lastClosedChunkEnd_ < flushOverlapSamples) {
    const std::int64_t end = *lastClosedChunkEnd_;
    const std::int64_t reachedBack = std::max(end - flushOverlapSamples, droppedSamples_);
    if (reachedBack < start) overlap = std::max<std::int64_t>(end - reachedBack, 0);
    start = reachedBack;
  }
  std::vector<float> samples = slice(start, receivedEnd());
  lastClosedChunkEnd_ = receivedEnd();
  if (static_cast<std::int64_t>(samples.size()) < minChunkSamples_) return std::nullopt;
  const auto length = static_cast<std::int64_t>(samples.size());
  return SpeechChunkEvent{std::move(samples), false, std::min(length, overlap)};
}

std::int64_t SpeechChunkBuffer::forcedCutLength(std::span<const float> samples, std::int64_t searchSamples,
                                                std::int64_t frameSamples, double quietRatio) {
  const auto n = static_cast<std::int64_t>(samples.size());
  if (searchSamples < 1 || frameSamples < 1 || searchSamples >= n) return n;
  const std::int64_t searchStart = n - searchSamples;
  std::vector<double> frames;
  for (std::int64_t from = searchStart; from + frameSamples <= n; from += frameSamples) {
    double sum = 0;
    for (std::int64_t index = from; index < from + frameSamples; ++index) sum += std::fabs(samples[index]);
    frames.push_back(sum / static_cast<double>(frameSamples));
  }
  if (frames.size() < 2) return n;
  const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
  if (!(mean > 0)) return n;
  const auto quietest = std::min_element(frames.begin(), frames.end());
  if (*quietest > quietRatio * mean) return n;
  return searchStart + frameSamples * (quietest - frames.begin()) + frameSamples / 2;
}

std::vector<float> SpeechChunkBuffer::slice(std::int64_t from, std::int64_t to) const {
  const std::int64_t end = receivedEnd();
  const std::int64_t start = std::clamp(from, droppedSamples_, end);
  const std::int64_t stop = std::clamp(to, start, end);
  return {everything_.begin() + (start - droppedSamples_), everything_.begin() + (stop - droppedSamples_)};
}

std::int64_t SpeechChunkBuffer::receivedEnd() const {
  return droppedSamples_ + static_cast<std::int64_t>(everything_.size());
}

SpeechChunkClosed SpeechChunkBuffer::closeOpenChunk(std::int64_t end, bool forced) {
  std::vector<float> samples = slice(*speechStartIndex_, end);
  lastClosedChunkEnd_ = std::clamp(end, std::clamp(*speechStartIndex_, droppedSamples_, receivedEnd()), receivedEnd());
  speechStartIndex_.reset();
  if (static_cast<std::int64_t>(samples.size()) < minChunkSamples_) return {};
  return {SpeechChunkEvent{std::move(samples), forced, 0}};
}

void SpeechChunkBuffer::trimHead() {
  const std::int64_t end = receivedEnd();
  const std::int64_t keep = speechStartIndex_.value_or(end);
  const std::int64_t drop = std::min(end - retainedTailSamples, keep) - droppedSamples_;
  if (drop < trimStepSamples) return;
  everything_.erase(everything_.begin(), everything_.begin() + drop);
  droppedSamples_ += drop;
}

}  // namespace zandurex
