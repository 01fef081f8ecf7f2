#pragma once
// Replacing a typed template trigger, finished by a space or a line break,
// by its text; also a trigger typed with the wrong layout active.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json/Json.h"
#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::transformations {

// `text` ends at the caret; `at_start` says nothing can be read before it.
// Answers {"action": "readMore"}, a replace answer, or nothing.
std::optional<Json> decide(std::string_view text, bool at_start, const Json* list);
std::optional<Json> decide_other_layout(std::string_view text, bool at_start, const Json* list, const Layout& current,
                                        const std::vector<const Layout*>& others,
                                        const std::set<std::u32string>& never_words,
                                        const abbreviation::Edits& edits);
// `start` and `break_start` are byte offsets into `text`.
Json replacement(std::string_view text, std::size_t start, std::size_t break_start, std::string_view replacement_text);

}  // namespace kolvi::layout_fix::transformations
