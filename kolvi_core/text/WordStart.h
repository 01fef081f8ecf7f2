#pragma once
// Whole-word phrase matching over code points, shared by the voice commands
// and other rules that look for spoken phrases inside text.
#include <cstddef>
#include <string_view>

namespace kolvi::text {

// A letter or digit (Alphabetic, or a number category) or "_".
bool is_word_character(char32_t c);

// Both code points have the same full lower-case mapping («Ё» and «ё» do,
// «е» and «ё» do not).
bool same_lowercase(char32_t a, char32_t b);

// True when `phrase` stands at `index` of `text` as a whole word: it fits,
// agrees code point by code point in lower case, and no word character
// touches it on either side. The ends of the text count as boundaries.
bool word_starts_at(std::u32string_view text, std::size_t index, std::u32string_view phrase);

}  // namespace kolvi::text
