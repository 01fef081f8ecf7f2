#pragma once
// Frequent short words, English technical words and the small hand lists.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::short_words {

using Set = std::unordered_set<std::u32string>;

const Set& list(Language language);  // as written in the built-in text
const Set& terms();                   // English technical words

// The normalised word is a frequent short word, or an English term.
bool is_frequent(Language language, std::u32string_view word);
bool is_term(Language language, std::u32string_view word);
bool in_hand_list(Language language, std::u32string_view normalised);
// Frequent, a term or on the hand list; an empty word is not protected.
bool is_protected_short(Language language, std::u32string_view word);

// The short-word list, then the hand list, kept where exactly two characters.
std::vector<std::u32string> two_letter_words(Language language);

}  // namespace kolvi::layout_fix::short_words

namespace kolvi::layout_fix::short_punct {

// English two-letter words that open a sentence before a sign.
const std::vector<std::u32string>& signed_openers();

}  // namespace kolvi::layout_fix::short_punct
