#pragma once
// How long the post-processing tail of a dictation (term improvement,
// translation, style rewriting, prompt answering) may take before the raw
// text is used instead.
#include <cstdint>
#include <string_view>

#include "json/Json.h"

namespace kolvi::text {

inline constexpr double kTailBaseSeconds = 8;
inline constexpr double kTailPerTokenMilliseconds = 60;
inline constexpr double kTailFloorSeconds = 15;
inline constexpr double kTailCeilingSeconds = 45;

// The summary rules' character-meter estimate with its default rates: half a
// token per ASCII code point, one per other code point, rounded up.
std::uint64_t estimated_tokens(std::string_view text);

// One text's budget, clamped to the floor and the ceiling.
double tail_seconds(std::string_view text);

Json dictation_tail_budget(const Json& request);
Json dictation_tail_constants();

}  // namespace kolvi::text
