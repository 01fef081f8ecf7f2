#pragma once

#include <cstdint>
#include <optional>

#include "audio/AudioDropCounter.h"
#include "concurrency/KolviAtomic.h"

namespace zandurex {

// Missed capture cycles and the longest callback of one capture session.
// noteCycle runs on the capture thread only; the figures may be read anywhere.
class IOCycleTracker {
 public:
  // A buffer starting more than half a sample after the previous one ended
  // means a missed or late cycle. No sample time: nothing is noted.
  void noteCycle(std::optional<double> sampleTime, std::uint32_t frames);

  // The next buffer starts a fresh run (nothing to compare it with).
  void forgetLastEnd() { lastEnd_.reset(); }

  void noteCallbackNanoseconds(std::uint64_t nanoseconds) {
    longestNanoseconds_.max(nanoseconds, KolviAtomicOrdering::relaxed);
  }

  // Capture thread only, before the session starts.
  void reset();

  std::int64_t gaps() const { return gaps_.value(); }
  // A gap noted from outside the cycle rule (a block the consumer never got).
  void noteGap() { gaps_.increment(); }
  double longestCallbackMicroseconds() const {
    return static_cast<double>(longestNanoseconds_.load(KolviAtomicOrdering::relaxed)) / 1000.0;
  }

 private:
  std::optional<double> lastEnd_;
  AudioDropCounter gaps_;
  KolviAtomic<std::uint64_t> longestNanoseconds_{0};
};

}  // namespace zandurex
