#pragma once
// Text segmentation of Unicode (UAX #29) over UTF-8, in byte offsets.
#include <cstddef>
#include <string_view>
#include <vector>

namespace kolvi::text {

enum class Segment { Grapheme, Word, Sentence };

// Every boundary of the kind, ascending: 0 first and the text's size last
// (a single 0 for the empty text).
std::vector<std::size_t> boundaries(std::string_view utf8, Segment kind);

std::size_t grapheme_count(std::string_view utf8);

}  // namespace kolvi::text
