#pragma once
// Rules for words of one to four letters, and the checks that tell Russian
// and Ukrainian readings of the same keys apart.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout_fix/keys/Layout.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::short_rule {

struct ShortWordFacts {
  std::u32string word;
  Language typed_language = Language::En;
  Language target_language = Language::En;
  Answer spell_answer = Answer::Unasked;
  bool reading_known = false;
};

enum class Verdict { Keep, Convert, NoVerdict };

// Characters that are not apostrophes.
std::size_t letter_count(std::u32string_view word);
bool typed_protected(std::u32string_view word, Language typed, Answer spell);
Verdict verdict(const ShortWordFacts& facts);

using PositionMap = std::map<char32_t, std::uint16_t>;
// The typed two-letter word is a swap or a neighbouring-key slip of a word.
bool is_slip_of(const std::vector<std::u32string>& words, std::u32string_view typed,
                const std::vector<std::uint16_t>& positions, const PositionMap& letters);
bool is_slip_of_known_word(Language language, std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                           const PositionMap& letters);

}  // namespace kolvi::layout_fix::short_rule

namespace kolvi::layout_fix::cyrillic_pair {

// No key types a letter on the layout (true for no keys).
bool edges_are_signs(const Layout& layout, const std::vector<Key>& keys);
// The mean trigram cost of the keys read on the first English layout, when
// every key types there and the reading fits the English alphabet.
std::optional<float> english_reading(const std::vector<const Layout*>& layouts, const std::vector<Key>& keys);
bool english_reading_mean(const std::vector<const Layout*>& layouts, const std::vector<Key>& keys);
// More than 4 characters, or the first `count` characters lower-cased form a
// common lower-case word of the language.
bool protects_by_other_language(Language language, std::u32string_view word, std::size_t count);

}  // namespace kolvi::layout_fix::cyrillic_pair
