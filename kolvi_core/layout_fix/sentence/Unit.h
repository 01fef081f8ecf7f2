#pragma once
// One word of the sentence typed on a loaded layout, and the pieces every
// sentence step reads from it.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "json/Json.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/history/History.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/sentence/SentenceRequest.h"
#include "layout_fix/sentence/SentenceText.h"
#include "layout_fix/word/Symbols.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::sentence {

struct Unit {
  std::vector<std::string> keys;  // one per character of the whole word
  std::u32string chars;           // the bare part
  std::u32string text;            // its check text
  Json request;                   // the word request of the decision
  Range range;
  std::size_t layout = 0;         // index among the loaded layouts

  bool speaks(Language language, const KnownTable& known) const;
};

using Units = std::vector<Unit>;
using NeverSet = std::set<std::u32string>;
using ReverseMaps = std::vector<convert::ReverseMap>;

// The first layout of `order` (indices into `reverse`, one map per loaded
// layout) that types every character of the word, with the key text of each
// character; nothing for a word without a letter.
std::optional<std::pair<std::size_t, std::vector<std::string>>> source(std::u32string_view word,
                                                                      const ReverseMaps& reverse,
                                                                      const std::vector<std::size_t>& order);

// The word as the only history word read on the targets; nothing when the
// layout (whose reverse map is `reverse`) has no space key.
std::optional<std::vector<history::HistoryWord>> history_word(const std::vector<std::string>& keys,
                                                              const Layout& layout, const convert::ReverseMap& reverse,
                                                              const std::vector<const Layout*>& targets,
                                                              const NeverSet& never);

std::optional<symbols::Reading> read_symbols(const Request& request, const Layouts& layouts, const keys::Pairs& pairs,
                                             const Layout& layout, const std::vector<std::string>& keys);
// The symbol reading of a unit that belongs to the other layout.
std::optional<symbols::Reading> alternate_reading(const Request& request, const Layouts& layouts, const Unit& unit);

// The Latin look-alike of a letter ("m" looks like "rn").
std::optional<std::u32string> shape(char32_t c);

// Appends the check request unless one with the same language and word is
// there; a repeat with "close" marks the first.
void add_check(Json& list, const Json& item);
Json check_item(Language language, std::u32string_view word);

}  // namespace kolvi::layout_fix::sentence
