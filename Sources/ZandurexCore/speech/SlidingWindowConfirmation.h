#pragma once
// The typed front of the core library's sliding-window rules: which words of
// a re-decoded window are confirmed, and whether and where a window past its
// length limit rolls forward. Keeps no state; any thread.
//
// A refusal is not fatal: a live window keeps its previous state, so confirm
// and roll answer nothing, and the first refusal of each door is logged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/CoreBridge.h"
#include "bridge/JSONRecord.h"
#include "kolvi_core.h"

namespace zandurex {

class SlidingWindowConfirmation {
 public:
  SlidingWindowConfirmation() = delete;

  struct Answer {
    std::int64_t confirmedWords = 0;
    std::string confirmed;
    std::string volatileText;  // "volatile" in the core's answer
  };

  struct Roll {
    std::int64_t cutSamples = 0;
    std::int64_t freezeWords = 0;
    bool rolls = false;
    std::string reason;
    std::vector<std::string> parses;  // the history without the frozen words
  };

  // Further decodes that must agree before words are confirmed; asks the core.
  static std::int64_t stableRounds();

  // `parses`: the window's decodes, oldest first. No count: the core's default.
  static std::optional<Answer> confirm(const std::vector<std::string>& parses, const std::string& confirmed,
                                       std::optional<std::int64_t> stableRounds,
                                       CoreFunction function = kolvi_sliding_window_confirm);

  // Sample counts and offsets count from the window's first sample.
  static std::optional<Roll> roll(std::int64_t windowSamples, std::int64_t limitSamples, std::int64_t confirmedWords,
                                  std::int64_t volatileWords, const std::vector<std::string>& parses,
                                  const std::vector<std::int64_t>& silences,
                                  const std::vector<std::int64_t>& wordStarts,
                                  CoreFunction function = kolvi_sliding_window_roll);
};

}  // namespace zandurex
