#pragma once
// The built-in word-frequency lists, looked up under the normalised word.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::freq {

struct Entry {
  std::uint32_t count = 0;
  bool capitalised = false;  // listed with an initial capital: a name
};

// Lower case, apostrophes as U+0027 and, for Russian, ё as е.
std::u32string normalise(Language language, std::u32string_view word);
std::optional<Entry> lookup(Language language, std::u32string_view word);

// Frequency value of a word for the history rules: its count, 0 when unlisted.
std::uint32_t value(Language language, std::u32string_view word);

using Map = std::unordered_map<std::u32string, Entry>;
// Builds a map from a list text (comments "#", "word<TAB>count" lines); lines
// without a TAB or with a count that is no unsigned 32-bit number are skipped.
Map parse(Language language, std::string_view text);

// The non-comment, non-empty lines of a built-in list text, in order.
std::vector<std::string_view> list_lines(std::string_view text);

}  // namespace kolvi::layout_fix::freq
