#pragma once
// Whether and where to cut a sliding window that outgrew its limit, and how
// many confirmed words freeze with the cut. Positions count samples from the
// window's first sample.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::sliding_window {

enum class RollReason { BelowLimit, NotEnoughConfirmed, NoSilenceBoundary, Rolls };

struct RollInput {
  std::uint64_t windowSamples = 0;
  std::uint64_t limitSamples = 0;
  std::uint64_t confirmedWords = 0;
  std::uint64_t volatileWords = 0;
  std::vector<std::uint64_t> silences;    // any order
  std::vector<std::uint64_t> wordStarts;  // one per confirmed word, in word order
};

struct Roll {
  RollReason reason = RollReason::BelowLimit;
  std::uint64_t cutSamples = 0;
  std::uint64_t freezeWords = 0;
};

std::string_view reason_name(RollReason reason);
Roll roll_decision(const RollInput& input);
// Every decode without its first `freezeWords` words, single-spaced.
std::vector<std::string> trimmed_history(std::span<const std::string> parses, std::uint64_t freezeWords);

Json roll_request(const Json& request);

}  // namespace kolvi::sliding_window
