#pragma once
// One letter typed in the wrong layout inside an existing word.
#include <optional>
#include <string>
#include <utility>

#include "json/Json.h"
#include "layout_fix/keys/Keys.h"

namespace kolvi::layout_fix::inside_word {

enum class Script { Latin, Cyrillic, None };

Script script_of(char32_t c);
// The non-whitespace run around the caret.
std::u32string caret_token(std::u32string_view left, std::u32string_view right);
bool is_address_or_mail(std::u32string_view left, std::u32string_view right);
bool is_address_or_code(std::u32string_view left, std::u32string_view right);

// {"key", "active", "layouts", "pairs", "skipLayouts"?, "left"?, "right"?,
// "preferredCyrillic"?} -> keep, read or replace.
Json inside_word(const Json& request);

}  // namespace kolvi::layout_fix::inside_word
