#pragma once
// Unicode helpers shared by the dictation text rules: code points of UTF-8
// text, the character classes the rules name, trimming, full case mapping,
// grapheme clusters and UTF-16 lengths (the unit of every position the core
// reports). Input is UTF-8 that the request reader already validated; a stray
// bad byte still decodes, as U+FFFD, so no rule can read past its text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::text {

// The code point starting at byte `i`; `i` moves past it.
char32_t next_code_point(std::string_view text, std::size_t& i);
// The code point ending at byte `i`; `i` moves to its start.
char32_t previous_code_point(std::string_view text, std::size_t& i);
// First and last code point, or U+0000 for the empty text.
char32_t first_code_point(std::string_view text);
char32_t last_code_point(std::string_view text);

void append_utf8(std::string& out, char32_t c);
std::u32string to_code_points(std::string_view text);
std::string to_utf8(std::u32string_view text);

// Unicode White_Space.
bool is_white_space(char32_t c);
bool is_alphabetic(char32_t c);
// General categories Nd, Nl and No.
bool is_numeric(char32_t c);
bool is_alphanumeric(char32_t c);
// The Lowercase and Uppercase properties.
bool is_lowercase(char32_t c);
bool is_uppercase(char32_t c);

// Without White_Space characters at both ends.
std::string_view trim(std::string_view text);

// Full lower-case mapping of one code point, appended (U+0130 maps to two).
void append_lowercase(std::string& out, char32_t c);
// Full lower-case mapping, code point by code point (no language tailoring).
std::string lowercase(std::string_view text);
// Full upper-case mapping of the root locale ("ß" becomes "SS").
std::string uppercase(std::string_view text);

std::size_t utf16_length(std::string_view text);
std::size_t code_point_count(std::string_view text);

// Extended grapheme clusters (UAX #29) as views into `text`.
std::vector<std::string_view> graphemes(std::string_view text);
// The first and last cluster; empty for the empty text.
std::string_view first_grapheme(std::string_view text);
std::string_view last_grapheme(std::string_view text);

}  // namespace kolvi::text
