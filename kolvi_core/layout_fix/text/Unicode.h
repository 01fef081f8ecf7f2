#pragma once
// Character classes and case mappings of the layout fixer. Words are handled
// as sequences of Unicode scalar values (std::u32string); requests and answers
// carry UTF-8, and offsets sent back to the host count UTF-16 code units.
#include <cstddef>
#include <string>
#include <string_view>

namespace kolvi::layout_fix::text {

std::u32string utf32(std::string_view utf8);
std::string utf8(std::u32string_view chars);
std::string utf8(char32_t c);
// Length of the text in UTF-16 code units (characters above U+FFFF count 2).
std::size_t utf16_length(std::string_view utf8);
std::size_t utf16_length(std::u32string_view chars);

bool is_alphabetic(char32_t c);   // Unicode Alphabetic
bool is_numeric(char32_t c);      // general category Nd, Nl or No
bool is_whitespace(char32_t c);   // Unicode White_Space
bool is_lowercase_property(char32_t c);
bool is_uppercase_property(char32_t c);

// An ASCII letter, or from U+00AA on a Unicode alphabetic character.
bool is_letter(char32_t c);
// a–z, or from U+00AA on the Unicode Lowercase property.
bool is_lower_letter(char32_t c);
// A–Z, or from U+00C0 on the Unicode Uppercase property.
bool is_upper_letter(char32_t c);
// ASCII digit, or from U+00B2 on a Unicode numeric character.
bool is_digit(char32_t c);
// Alphanumeric (ASCII or Unicode alphabetic or numeric) or "_".
bool is_word_char(char32_t c);
// U+0027, U+0060, U+02BC, U+2018, U+2019.
bool is_apostrophe(char32_t c);
bool is_ascii_letter(char32_t c);
// An alphabetic character in U+0400–U+04FF.
bool is_cyrillic_letter(char32_t c);

// Full Unicode case mappings (one character may become several).
std::u32string lower(std::u32string_view chars);
std::u32string upper(std::u32string_view chars);
std::u32string fold(std::u32string_view chars);
std::string lower(std::string_view utf8);
// The first character of the character's full lower-case mapping.
char32_t lower_first(char32_t c);

// Drops Unicode White_Space at both ends.
std::u32string_view trim(std::u32string_view chars);
std::string trim(std::string_view utf8);

}  // namespace kolvi::layout_fix::text
