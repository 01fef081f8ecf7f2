#pragma once
// The second phase of a word: keep it, replace it by a reading in another
// layout, switch the layout, or ask the judge.
#include <optional>

#include "json/Json.h"
#include "layout_fix/history/History.h"
#include "layout_fix/word/Analysis.h"

namespace kolvi::layout_fix::word {

Json decide(const Json& request);

// The word looks like a one-key typo of a short word rather than a layout error.
bool guarded_typo(const Analysis& a);

Json replace_answer(const Analysis& a, const std::optional<history::RunReplacement>& run, std::u32string_view text,
                    const std::string& layout);
Json replacement_answer(const Analysis& a, const WordOption& option);
std::optional<Json> by_typo(const Analysis& a);
std::optional<Json> by_context(const Analysis& a);

}  // namespace kolvi::layout_fix::word
