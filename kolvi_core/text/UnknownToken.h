#pragma once
// Recognition models write "<unk>" where their vocabulary has no token. A mark
// standing for a letter of a Cyrillic word becomes «е» or «Е»; any other mark
// is deleted and the spacing around it repaired.
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::text {

inline constexpr std::string_view kUnknownTokenMark = "<unk>";

// `before` is the text that precedes `text` in the running dictation.
std::string clean_unknown_tokens(std::string_view text, std::string_view before);

Json unknown_token_clean(const Json& request);

}  // namespace kolvi::text
