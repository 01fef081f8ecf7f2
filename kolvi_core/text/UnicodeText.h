#pragma once
// Unicode helpers shared by the text rules: code points of UTF-8 text, the
// character classes the rules name, trimming and splitting at white space,
// full case mapping and folding, normalisation form C, text segmentation
// (UAX #29) and UTF-16 lengths (the unit of every position the core
// reports). Input is UTF-8 that the request reader already validated; a stray
// bad byte still decodes, as U+FFFD, so no rule can read past its text. ICU
// counts in int32_t: a longer text is refused, never cut.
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
// General categories Pc, Pd, Ps, Pe, Pi, Pf and Po.
bool is_punctuation(char32_t c);

// Without White_Space characters at both ends.
std::string_view trim(std::string_view text);
// The maximal runs of characters without White_Space, as views into `text`.
std::vector<std::string_view> split_white_space(std::string_view text);

// Full lower-case mapping of one code point, appended (U+0130 maps to two).
void append_lowercase(std::string& out, char32_t c);
// Full lower-case mapping, code point by code point (no language tailoring).
std::string lowercase(std::string_view text);
// Full upper-case mapping of the root locale ("ß" becomes "SS").
std::string uppercase(std::string_view text);
// Full case folding, without the Turkic mappings.
std::string fold_case(std::string_view text);
// Normalisation form C.
std::string nfc(std::string_view text);

std::size_t utf16_length(std::string_view text);
std::size_t code_point_count(std::string_view text);

enum class Segment { Grapheme, Word, Sentence };

// Every boundary of the kind as a byte offset, ascending: 0 first and the
// text's size last (a single 0 for the empty text).
std::vector<std::size_t> boundaries(std::string_view text, Segment kind);

// Extended grapheme clusters as views into `text`.
std::vector<std::string_view> graphemes(std::string_view text);
// The first and last cluster; empty for the empty text.
std::string_view first_grapheme(std::string_view text);
std::string_view last_grapheme(std::string_view text);

}  // namespace kolvi::text
