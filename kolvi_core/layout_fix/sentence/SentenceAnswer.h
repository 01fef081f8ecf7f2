#pragma once
// The one replace answer that carries every correction of the sentence.
#include <optional>
#include <string>

#include "json/Json.h"
#include "layout_fix/sentence/StepContext.h"

namespace kolvi::layout_fix::sentence {

// The tail of the text from the first replacement on, with every replacement
// applied; `to` is the switch when the last word brings none of its own.
// Nothing for no replacement, or when two overlap: they cannot both be
// applied.
std::optional<Json> replace_answer(const std::string& text, Replacements list, const Window& window,
                                   const std::optional<std::string>& to);

}  // namespace kolvi::layout_fix::sentence
