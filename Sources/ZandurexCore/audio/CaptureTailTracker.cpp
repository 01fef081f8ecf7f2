#include "audio/CaptureTailTracker.h"

#include <cmath>

#include "audio/CoreConstants.h"
#include "audio/FrameLevel.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

ZANDUREX_JSON_RECORD(CaptureTailTracker::Constants, graceSeconds, extraMaxSeconds, silenceSeconds,
                     frameSeconds, minContrastDecibels)

namespace {

struct TailRequest {
  std::deque<std::optional<double>> frames;
};
ZANDUREX_JSON_RECORD(TailRequest, frames)

struct TailAnswer {
  bool speaking = false;
};
ZANDUREX_JSON_RECORD(TailAnswer, speaking)

std::chrono::milliseconds wholeMilliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(std::round(seconds * 1000)));
}

}  // namespace

const CaptureTailTracker::Constants& CaptureTailTracker::constants() {
  static const Constants value = readCoreConstants<Constants>(kolvi_capture_tail_constants);
  return value;
}

CaptureTailTracker::CaptureTailTracker(double sampleRate)
    : frameLength_(samplesPerFrame(sampleRate, constants().frameSeconds)),
      maxFrames_(framesIn(historySeconds, constants().frameSeconds)) {}

void CaptureTailTracker::feed(std::span<const float> samples) {
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const auto length = static_cast<std::size_t>(frameLength_);
  std::size_t consumed = 0;
  while (pending_.size() - consumed >= length) {
    frames_.push_back(frameLevelDecibels({pending_.data() + consumed, length}));
    consumed += length;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(consumed));
  while (frames_.size() > static_cast<std::size_t>(maxFrames_)) frames_.pop_front();
}

bool CaptureTailTracker::isSpeaking() const {
  return CoreBridge::call<TailAnswer>(kolvi_capture_tail_is_speaking, TailRequest{frames_})
      .speaking;
}

std::chrono::milliseconds CaptureTail::grace() {
  static const auto value = wholeMilliseconds(CaptureTailTracker::constants().graceSeconds);
  return value;
}

std::chrono::milliseconds CaptureTail::extraMax() {
  static const auto value = wholeMilliseconds(CaptureTailTracker::constants().extraMaxSeconds);
  return value;
}

}  // namespace zandurex
