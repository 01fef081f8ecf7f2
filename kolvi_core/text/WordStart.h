#pragma once
// Whole-word phrase matching over code points, shared by the voice commands
// and other rules that look for spoken phrases inside text. Phrases compare
// code point by code point in lower case: «Ё» matches «ё», «е» does not.
#include <cstddef>
#include <string>
#include <string_view>

namespace kolvi::text {

// A letter or digit (Alphabetic, or a number category) or "_".
bool is_word_character(char32_t c);

// Two code points have the same full lower-case mapping exactly when their
// keys are equal.
char32_t lowercase_key(char32_t c);
std::u32string lowercase_keys(std::u32string_view text);

// A text with the lower-case keys of its code points, for repeated searches
// of phrases given as keys (`lowercase_keys`). A phrase stands at an index as
// a whole word when it fits, agrees key by key, and no word character
// touches it on either side; the ends of the text count as boundaries.
class KeyedText {
 public:
  explicit KeyedText(std::u32string text);

  const std::u32string& text() const { return text_; }
  std::size_t size() const { return text_.size(); }

  bool word_starts_at(std::size_t index, std::u32string_view phraseKeys) const;
  // The first index at or after `from` where the phrase stands as a whole
  // word, or npos.
  std::size_t find_word(std::size_t from, std::u32string_view phraseKeys) const;

 private:
  bool bounded(std::size_t index, std::size_t length) const;

  std::u32string text_;
  std::u32string keys_;
};

}  // namespace kolvi::text
