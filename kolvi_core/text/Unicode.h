#pragma once
// Character classes, case mappings and normalisation over UTF-8 text, as the
// text rules use them. Strings reaching the rules were validated by the request
// reader; a malformed byte still decodes (as U+FFFD) rather than failing.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::text {

// The code point starting at byte `at`; advances `at` past it.
char32_t next_code_point(std::string_view utf8, std::size_t& at);
void append_code_point(std::string& utf8, char32_t c);
std::size_t code_point_count(std::string_view utf8);

bool is_white_space(char32_t c);  // White_Space property
bool is_alphabetic(char32_t c);   // Alphabetic property
bool is_number(char32_t c);       // general category Nd, Nl or No
bool is_alphanumeric(char32_t c); // alphabetic or number
bool is_punctuation(char32_t c);  // general category Pc, Pd, Ps, Pe, Pi, Pf or Po
bool is_uppercase(char32_t c);    // Uppercase property
bool is_lowercase(char32_t c);    // Lowercase property
// An ASCII letter or digit, or beyond U+00A9 an alphabetic character, or
// beyond U+00B1 a number: the letters and digits of identifiers and words.
bool is_word_character(char32_t c);

// The text without White_Space characters at both ends.
std::string_view trim_white_space(std::string_view utf8);
// The maximal runs of characters without the White_Space property, as views
// into the text.
std::vector<std::string_view> split_white_space(std::string_view utf8);

// Full Unicode mappings, independent of any locale.
std::string lowercase(std::string_view utf8);
std::string fold_case(std::string_view utf8);
std::string nfc(std::string_view utf8);

}  // namespace kolvi::text
