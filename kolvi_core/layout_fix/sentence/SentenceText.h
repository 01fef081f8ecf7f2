#pragma once
// The request text as words: where the last sentence begins, its words and
// the look-back window. Positions are byte offsets into the UTF-8 text.
#include <cstddef>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::layout_fix::sentence {

struct Range {
  std::size_t start = 0, end = 0;
  bool operator==(const Range&) const = default;
};

using Window = std::vector<Range>;
// Offsets of full stops that end no sentence (an abbreviation's point, or a
// letter typed on the wrong layout).
using InnerPeriods = std::set<std::size_t>;

struct Char {
  char32_t value = 0;
  std::size_t start = 0, end = 0;
};

// The characters of valid UTF-8 text with their byte ranges.
std::vector<Char> chars_of(std::string_view text);
std::u32string chars_in(std::string_view text, Range range);

std::size_t sentence_start(std::string_view text, const InnerPeriods& inner, bool ignore_periods);
Window words(std::string_view text, std::size_t from);
// Nothing: the words to look at reach the beginning of the text while more
// text may precede it.
std::optional<Window> window(std::string_view text, bool at_start, const std::optional<Json>& look_back,
                             const InnerPeriods& inner);

// UTF-16 code units of the text before the byte offset.
std::size_t utf16_offset(std::string_view text, std::size_t byte);

}  // namespace kolvi::layout_fix::sentence
