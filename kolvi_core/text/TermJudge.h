#pragma once
// The term judge: a small local language model that answers yes or no to
// whether a heard word, in its phrase, means a term. Its limits, its prompt
// and the reading of its answer.
#include <cstdint>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::text {

inline constexpr std::int64_t kTermJudgeTimeoutSeconds = 10;
// Enough for the one-word answer the instruction asks for.
inline constexpr std::int64_t kTermJudgeMaximumAnswerTokens = 2;

// True when the trimmed, lower-cased answer begins with «да».
bool judge_agrees(std::string_view answer);

Json term_judge_limits();
Json term_judge_prompt(const Json& request);
Json term_judge_verdict(const Json& request);

}  // namespace kolvi::text
