#pragma once
// The second phase of a word: keep it, replace it by a reading in another
// layout, switch the layout, or ask the judge.
#include <functional>
#include <optional>

#include "json/Json.h"
#include "layout_fix/history/History.h"
#include "layout_fix/word/Analysis.h"

namespace kolvi::layout_fix::word {

Json decide(const Json& request);

// Whether at least two neighbouring words of the sentence, and none against,
// speak for the partner Cyrillic language of the word.
using NeighbourCheck = std::function<bool()>;
// The decision of a word inside a sentence: a reading that the partner
// Cyrillic language's dictionary knows is taken over the typed word only when
// the neighbours support it.
Json decide_with_neighbours(const Json& request, const NeighbourCheck& supported);

enum class Verdict { None, Ask, Replace };
// What one reading of the word deserves, given the spell checker's answer for
// it: the score and length thresholds of the word decision.
Verdict verdict_of(const Analysis& a, const WordOption& o, Answer ans);

// The word looks like a one-key typo of a short word rather than a layout error.
bool guarded_typo(const Analysis& a);

// The spell checker knows this reading (short ones only as terms), so the
// typed word stands.
bool allowed(const Analysis& a, const CheckPair& pair);

Json replace_answer(const Analysis& a, const std::optional<history::RunReplacement>& run, std::u32string_view text,
                    const std::string& layout);
Json replacement_answer(const Analysis& a, const WordOption& option);
std::optional<Json> by_typo(const Analysis& a);
std::optional<Json> by_context(const Analysis& a);

}  // namespace kolvi::layout_fix::word
