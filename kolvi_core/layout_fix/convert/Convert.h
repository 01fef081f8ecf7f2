#pragma once
// Retyping text on another layout: the keys stay, the characters change.
#include <map>
#include <string>

#include "json/Json.h"
#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::convert {

using ReverseMap = std::map<char32_t, Key>;

// Character to the first key that types it: keys without Caps Lock first,
// then without Shift, then by ascending code.
ReverseMap reverse_map(const Layout& layout);
// Every character the source can type is replaced by what its key types on
// the target; everything else stays.
std::u32string recode(std::u32string_view text, const ReverseMap& source, const Layout& target);
std::u32string recode(std::u32string_view text, const Layout& source, const Layout& target);

enum class Script { Latin, Cyrillic, None };
Script dominant_script(std::u32string_view text);

// The conversion service behind kolvi_layout_fix_convert.
Json convert(const Json& request);

}  // namespace kolvi::layout_fix::convert
