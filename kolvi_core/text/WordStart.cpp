#include "text/WordStart.h"

#include <unicode/uchar.h>

#include "text/UnicodeText.h"

namespace kolvi::text {

bool is_word_character(char32_t c) { return c == U'_' || is_alphanumeric(c); }

// Only U+0130 has a full lower-case mapping of two code points, and nothing
// else maps to those two, so it agrees with itself alone.
bool same_lowercase(char32_t a, char32_t b) {
  if (a == b) return true;
  if (a == 0x130 || b == 0x130) return false;
  return u_tolower(static_cast<UChar32>(a)) == u_tolower(static_cast<UChar32>(b));
}

bool word_starts_at(std::u32string_view text, std::size_t index, std::u32string_view phrase) {
  if (index > text.size() || phrase.size() > text.size() - index) return false;
  for (std::size_t k = 0; k < phrase.size(); ++k) {
    if (!same_lowercase(text[index + k], phrase[k])) return false;
  }
  if (index > 0 && is_word_character(text[index - 1])) return false;
  const std::size_t after = index + phrase.size();
  return after == text.size() || !is_word_character(text[after]);
}

}  // namespace kolvi::text
