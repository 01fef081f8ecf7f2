#include "audio/IOCycleTracker.h"

namespace zandurex {

void IOCycleTracker::noteCycle(std::optional<double> sampleTime, std::uint32_t frames) {
  if (!sampleTime) return;
  if (lastEnd_ && *sampleTime - *lastEnd_ > 0.5) gaps_.increment();
  lastEnd_ = *sampleTime + frames;
}

void IOCycleTracker::reset() {
  lastEnd_.reset();
  gaps_.reset();
  longestNanoseconds_.store(0, KolviAtomicOrdering::relaxed);
}

}  // namespace zandurex
