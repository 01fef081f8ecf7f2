#pragma once
// The first phase of a word: what the spell checker must be asked.
#include "json/Json.h"
#include "layout_fix/word/Analysis.h"

namespace kolvi::layout_fix::word {

// {"skip": reason or null, "check": [{"language", "word", "close"?}]}.
Json candidates(const Json& request);

// The spell checker's answer on an option's reading in its language; English
// readings with an implausible apostrophe count as no word.
Answer cand_answer(const Analysis& analysis, const WordOption& option);

}  // namespace kolvi::layout_fix::word
