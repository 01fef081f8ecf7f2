#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// One token of a recogniser update, with times in seconds from the first
// sample streamed. A token opening with a space or "▁" starts a word.
struct TokenTiming {
  std::string token;
  double start = 0;
  double end = 0;
  float confidence = 1;
  bool operator==(const TokenTiming&) const = default;
};

// One update of a streaming sliding-window recogniser: one processed window.
struct StreamingTextUpdate {
  std::string text;
  bool isConfirmed = false;
  float confidence = 1;
  double timestamp = 0;
  std::vector<int> tokenIds;
  std::vector<TokenTiming> tokenTimings;
  std::optional<std::vector<std::string>> detectedTerms;
  std::optional<std::vector<std::string>> appliedTerms;
};

}  // namespace zandurex
