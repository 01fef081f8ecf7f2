#include "text/WordStart.h"

#include <unicode/uchar.h>

#include "text/UnicodeText.h"

namespace kolvi::text {

bool is_word_character(char32_t c) { return c == U'_' || is_alphanumeric(c); }

// The simple lower-case mapping, except for U+0130: its full mapping is two
// code points that no other code point maps to, so it keys as itself.
char32_t lowercase_key(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
  if (c == 0x130) return c;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

std::u32string lowercase_keys(std::u32string_view text) {
  std::u32string keys(text.size(), U'\0');
  for (std::size_t i = 0; i < text.size(); ++i) keys[i] = lowercase_key(text[i]);
  return keys;
}

KeyedText::KeyedText(std::u32string text) : text_(std::move(text)), keys_(lowercase_keys(text_)) {}

bool KeyedText::bounded(std::size_t index, std::size_t length) const {
  if (index > 0 && is_word_character(text_[index - 1])) return false;
  const std::size_t after = index + length;
  return after == text_.size() || !is_word_character(text_[after]);
}

bool KeyedText::word_starts_at(std::size_t index, std::u32string_view phraseKeys) const {
  if (index > size() || phraseKeys.size() > size() - index) return false;
  return std::u32string_view(keys_).substr(index, phraseKeys.size()) == phraseKeys &&
         bounded(index, phraseKeys.size());
}

std::size_t KeyedText::find_word(std::size_t from, std::u32string_view phraseKeys) const {
  for (auto at = std::u32string_view(keys_).find(phraseKeys, from); at != std::u32string_view::npos;
       at = std::u32string_view(keys_).find(phraseKeys, at + 1)) {
    if (bounded(at, phraseKeys.size())) return at;
  }
  return std::u32string_view::npos;
}

}  // namespace kolvi::text
