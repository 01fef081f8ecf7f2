#include "speaker/SpeakerActivityAccumulator.h"

#include <algorithm>

namespace zandurex {

void SpeakerActivityAccumulator::appendLine(const std::string& id, std::int64_t sampleCount) {
  if (sampleCount < 1) return;
  const std::int64_t start = streamSamples_;
  const std::int64_t end = start + sampleCount;
  streamSamples_ = end;
  if (start / samplesPerFrame < end / samplesPerFrame) {
    spans_.push_back({id, start / samplesPerFrame, end / samplesPerFrame});
  }
}

void SpeakerActivityAccumulator::consume(std::span<const float> probabilities, std::int64_t frameCount) {
  const std::int64_t frames =
      std::min(std::max<std::int64_t>(frameCount, 0), static_cast<std::int64_t>(probabilities.size() / slotCount));
  for (std::int64_t i = 0; i < frames; ++i) {
    const std::int64_t frame = consumedFrames_ + i;
    while (cursor_ < spans_.size() && spans_[cursor_].end <= frame) ++cursor_;
    if (cursor_ >= spans_.size() || frame < spans_[cursor_].start) continue;
    SpeakerLineActivity& line = lines_[spans_[cursor_].id];
    for (int k = 0; k < slotCount; ++k) {
      line.activity[static_cast<std::size_t>(k)] += probabilities[static_cast<std::size_t>(i * slotCount + k)];
    }
    ++line.frames;
  }
  consumedFrames_ += frames;
}

}  // namespace zandurex
