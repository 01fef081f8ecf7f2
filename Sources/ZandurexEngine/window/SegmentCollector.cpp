#include "window/SegmentCollector.h"

#include <utility>

namespace zandurex {

void SegmentCollector::append(const std::string& piece, double start, double duration, float confidence,
                              std::vector<RecognizedWord> words, bool hasTimings) {
  const std::size_t before = accumulator_.segments().size();
  accumulator_.append(piece, start, duration, confidence);
  if (accumulator_.segments().size() == before) return;
  wordsBySegment_.push_back(std::move(words));
  hasTimingsBySegment_.push_back(hasTimings);
}

RecognizedAudio SegmentCollector::result() const {
  RecognizedAudio audio{accumulator_.text(), {}};
  const auto& segments = accumulator_.segments();
  for (std::size_t index = 0; index < segments.size(); ++index) {
    const AccumulatedSegment& segment = segments[index];
    audio.segments.push_back({segment.text, segment.textStart, segment.textLength, segment.start, segment.duration,
                              segment.confidence, wordsBySegment_[index], hasTimingsBySegment_[index]});
  }
  return audio;
}

}  // namespace zandurex
