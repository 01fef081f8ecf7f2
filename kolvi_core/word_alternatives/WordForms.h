#pragma once
// Judgements on single words and comparison keys that merge and check share.
#include <optional>
#include <string_view>

namespace kolvi::word_alternatives {

// A number, an all-capital word or a capital inside the word: names,
// abbreviations and codes that a translation may rightly leave unchanged.
bool protected_identity(std::string_view text);

// Not empty, and only letters outside the Han, Kana and Hangul scripts.
bool alphabetic(std::string_view text);

// Whether the text's letters fit the language's script; nothing when the
// language is not one the script rule knows.
std::optional<bool> fits_script(std::string_view text, std::string_view language);

// Letters of a neighbouring Cyrillic alphabet that do not belong to the language.
bool foreign_letters(std::string_view text, std::string_view language);

// Whether a back-translation's key names the word's key.
bool reverse_matches(std::string_view reverseKey, std::string_view wordKey);

// Two alphabetic keys that are forms of one word (colour/colours).
bool same_form(std::string_view a, std::string_view b);

}  // namespace kolvi::word_alternatives
