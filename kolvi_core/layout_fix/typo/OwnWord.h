#pragma once
// Whether a word typed on the active layout is a word of its language or one
// typing slip from one: evidence against reading the keys on another layout.
#include <cstdint>
#include <string>
#include <vector>

#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::layout_typo {

bool is_own_word_or_slip(std::u32string_view chars, const std::vector<std::uint16_t>& positions, const Layout& layout);

}  // namespace kolvi::layout_fix::layout_typo
