#include "live/LivePhraseSessionState.h"

#include <algorithm>
#include <vector>

namespace zandurex {

namespace {

constexpr std::size_t medianWindow = 5;
constexpr double slowMedianMilliseconds = 600;
constexpr std::int64_t failuresToTrip = 3;

}  // namespace

bool LivePhraseSessionState::isTripped() const {
  std::lock_guard lock(mutex_);
  return isTripped_;
}

void LivePhraseSessionState::recordSuccess(double durationMilliseconds) {
  std::lock_guard lock(mutex_);
  if (isTripped_) return;
  consecutiveFailures_ = 0;
  durations_.push_back(durationMilliseconds);
  if (durations_.size() > medianWindow) durations_.pop_front();
  if (durations_.size() != medianWindow) return;
  std::vector<double> sorted(durations_.begin(), durations_.end());
  std::sort(sorted.begin(), sorted.end());
  if (sorted[medianWindow / 2] > slowMedianMilliseconds) isTripped_ = true;
}

void LivePhraseSessionState::recordFailure() {
  std::lock_guard lock(mutex_);
  if (isTripped_) return;
  if (++consecutiveFailures_ >= failuresToTrip) isTripped_ = true;
}

void LivePhraseSessionState::trip() {
  std::lock_guard lock(mutex_);
  isTripped_ = true;
}

std::int64_t LivePhraseSessionState::nextChunkID() {
  std::lock_guard lock(mutex_);
  return ++chunkID_;
}

}  // namespace zandurex
