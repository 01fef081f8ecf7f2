#pragma once
// Joins the recognised pieces of one dictation window session into one text
// and keeps, for every accepted piece, where it stands in that text and when
// it was spoken. The joining rule (trimming, separator, positions) is the
// core library's; a refused call keeps the previous state. A plain value,
// used on one thread at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/CoreBridge.h"
#include "bridge/JSONRecord.h"
#include "kolvi_core.h"

namespace zandurex {

struct AccumulatedSegment {
  std::string text;  // trimmed
  std::int64_t textStart = 0;   // user-perceived characters
  std::int64_t textLength = 0;  // user-perceived characters
  double start = 0;             // seconds
  double duration = 0;          // seconds
  float confidence = 0;
  bool operator==(const AccumulatedSegment&) const = default;
};
ZANDUREX_JSON_RECORD(AccumulatedSegment, text, textStart, textLength, start, duration, confidence)

class TranscriptAccumulator {
 public:
  struct Canonical {
    std::string text;
    std::vector<AccumulatedSegment> segments;
  };

  explicit TranscriptAccumulator(CoreFunction append = kolvi_transcript_accumulator_append) : append_(append) {}

  const std::string& text() const { return canonical_.text; }
  const std::vector<AccumulatedSegment>& segments() const { return canonical_.segments; }

  // Accepted pieces add exactly one segment; a blank piece, a refusal or a
  // non-finite number adds nothing (the refusal is counted at the door).
  void append(const std::string& text, double start, double duration, float confidence);
  void reset() { canonical_ = {}; }

 private:
  Canonical canonical_;
  CoreFunction append_;
};
ZANDUREX_JSON_RECORD(TranscriptAccumulator::Canonical, text, segments)

}  // namespace zandurex
