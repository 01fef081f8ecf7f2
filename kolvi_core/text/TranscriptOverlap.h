#pragma once
// Chunks recognised with overlapping audio repeat words at their seam: the
// words at the start of a new piece that repeat the end of the previous one
// are removed.
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::text {

// At most this many words are compared, which bounds the work per call.
inline constexpr std::size_t kMaximumOverlapWords = 10;

// A word's alphanumeric characters, lower-cased: «Hello,» and «hello» agree.
std::string normalized_word(std::string_view word);

// The words of `fresh` after the overlap, joined with single spaces.
std::string dedupe_overlap(std::string_view previous, std::string_view fresh);

Json transcript_dedupe_overlap(const Json& request);

}  // namespace kolvi::text
