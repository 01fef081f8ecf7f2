#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dictation/DictationLine.h"
#include "dictation/DictationOutcome.h"

namespace zandurex {

// One entry of the transcript history: a dictation or a live session.
struct TranscriptRecord {
  std::string id;
  double startedAt = 0;  // seconds since 1970
  std::string sourceName;  // localisation key
  std::vector<std::string> lines;
  std::optional<DictationOutcome> outcome;
  std::optional<std::vector<DictationLine>> dictationLines;
  friend bool operator==(const TranscriptRecord&, const TranscriptRecord&) = default;
};

}  // namespace zandurex
