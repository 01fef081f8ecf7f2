#pragma once
// Which words of a sliding window have settled: a word is confirmed once the
// newest decodes agree on it, and confirmed words are never taken back. The
// caller keeps the history of decodes and the texts; nothing is kept here.
#include <cstdint>

#include "json/Json.h"

namespace kolvi::sliding_window {

// Further decodes that must agree with an earlier one before its words count.
inline constexpr std::uint64_t kStableRounds = 2;

Json confirm_request(const Json& request);
Json stable_rounds();

}  // namespace kolvi::sliding_window
