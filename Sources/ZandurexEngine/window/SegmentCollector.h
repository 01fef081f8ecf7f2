#pragma once
// Gathers the windows of one dictation window session into a timed
// transcript: the accumulated text with, for every accepted piece, its words
// and whether its window carried token timings. Used under its session's lock.
#include <string>
#include <vector>

#include "recognition/RecognizedAudio.h"
#include "speech/TranscriptAccumulator.h"

namespace zandurex {

class SegmentCollector {
 public:
  const TranscriptAccumulator& accumulator() const { return accumulator_; }

  // Appends one window's piece; its words are kept only when the piece was
  // accepted as a new segment.
  void append(const std::string& piece, double start, double duration, float confidence,
              std::vector<RecognizedWord> words, bool hasTimings);

  RecognizedAudio result() const;

 private:
  TranscriptAccumulator accumulator_;
  std::vector<std::vector<RecognizedWord>> wordsBySegment_;
  std::vector<bool> hasTimingsBySegment_;
};

}  // namespace zandurex
