#pragma once
// The writing systems of letters and whether a text's letters fit a target
// language. Also used by the word-alternatives rules.
#include <string_view>

#include "json/Json.h"

namespace kolvi::hover_translation_refiner {

// "latin", "cyrillic", "devanagari", "kana", "hangul", "han" or "other".
std::string_view script_of(char32_t c);

// Request {"counts": {script: letters}, "target": language,
// "hasNoTraditionalEvidence", "hasNoSimplifiedEvidence"}; answers
// {"matches": bool}. Refuses other than an object of counts, or a target
// outside the supported languages.
Json script_matches(const Json& request);

}  // namespace kolvi::hover_translation_refiner
