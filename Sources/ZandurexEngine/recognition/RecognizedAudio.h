#pragma once
// The result of every recognition: the text, cut into timed segments, each
// with its timed words. Times are seconds from the first sample of the
// recognised audio; text positions count user-perceived characters.
// Immutable values, safe to pass between threads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "recognition/ReplacementDictionary.h"

namespace zandurex {

struct RecognizedWord {
  std::string word;
  double start = 0;
  double end = 0;
  bool operator==(const RecognizedWord&) const = default;
};

struct RecognizedSegment {
  std::string text;
  std::int64_t textStart = 0;   // where the text begins in RecognizedAudio::text
  std::int64_t textLength = 0;
  double start = 0;
  double duration = 0;
  float confidence = 1;         // 0…1; 1 where the engine has no measure
  std::vector<RecognizedWord> words;
  bool hasTimings = true;       // false makes every time-based operation refuse the result
  bool operator==(const RecognizedSegment&) const = default;
};

struct RecognizedAudio {
  std::string text;
  std::vector<RecognizedSegment> segments;
  bool operator==(const RecognizedAudio&) const = default;

  // The text without the words that start inside the part of an overlap
  // already recognised: `droppingFirst` seconds of audio were fed again at the
  // start, of which the previous piece did not hear `unheardByPrevious`. None
  // when the result cannot support a cut by time (no words, a segment without
  // timings, or words that do not match the text's white-space pieces).
  std::optional<std::string> textDroppingOverlap(double droppingFirst, double unheardByPrevious) const;

  // Seconds of the audio after the last recognised word; 0 when a segment
  // has no timings.
  double unheardTailSeconds(double audioSeconds) const;

  // The replacements applied to the text with the segment bounds moved to
  // match; the result unchanged when the core refuses the rebuild.
  RecognizedAudio applyingDictionary(const ReplacementDictionary& dictionary) const;

  // The corrected text with one segment per rebuilt bound, in the bounds'
  // order, keeping its source segment's times, confidence and words; a bound
  // naming no source segment is skipped.
  RecognizedAudio withRebuiltBounds(const RebuiltText& rebuilt) const;
};

}  // namespace zandurex
