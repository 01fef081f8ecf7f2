#pragma once
// Russian against Ukrainian: the neighbouring words of a word typed on one
// Cyrillic layout tell whether the sentence speaks the other.
#include <optional>
#include <string>
#include <vector>

#include "layout_fix/context/Context.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/sentence/StepContext.h"

namespace kolvi::layout_fix::sentence::cyrillic {

struct PairTarget {
  const Layout* target = nullptr;
  context::Current current;
};

std::optional<PairTarget> pair_target(const Request& request, const Unit& unit, const Layouts& layouts,
                                      const ReverseMaps& reverse, const NeverSet& never);
// A word that never converts and speaks for nothing.
history::HistoryWord neutral(std::u32string_view text);
history::HistoryWord neighbour_word(std::string_view text, Range range, const Layout& layout,
                                    const convert::ReverseMap& reverse, const Layout& target, const NeverSet& never);
// The other words as history words typed on the unit's layout, nearest to the
// end first.
std::vector<history::HistoryWord> neighbours(const Request& request, const Window& words, const Unit& unit,
                                             const Layout& layout, const convert::ReverseMap& reverse,
                                             const Layout& target, const NeverSet& never);
// Converts words the neighbours show to be of the partner language; answers
// the layout to switch to, if any.
std::optional<std::string> decide(const Request& request, const Window& window, const Units& units,
                                  const Layouts& layouts, const ReverseMaps& reverse, const KnownTable& known,
                                  const NeverSet& never, Replacements& replacements);
// Whether some neighbour speaks for the layout's own language.
bool speaks_for(const std::vector<history::HistoryWord>& words, const context::Current& current,
                const KnownTable& known, Language language);

}  // namespace kolvi::layout_fix::sentence::cyrillic
