#pragma once
// Character-level shaping of a word before any layout rule looks at it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::filters {

// The range left after dropping non-word characters and apostrophes at both ends.
std::pair<std::size_t, std::size_t> bare_range(std::u32string_view chars);
// The spell-checker form: a capitalised word stays, any other is lower-cased.
std::u32string check_text(std::u32string_view chars);
// "digits", "url", "code", "caps" in this order, or ["short"] for no characters.
std::vector<std::string_view> reasons(std::u32string_view chars);
std::optional<std::string_view> skip_reason_in(std::u32string_view chars, Language language, bool capitals_allowed);
bool looks_like_address(std::string_view lowered);
// Letters that form a trigram the language never has and the other Cyrillic
// language cannot spell either.
bool impossible_cyrillic_letters(std::u32string_view chars, Language language);

}  // namespace kolvi::layout_fix::filters
