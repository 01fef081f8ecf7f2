#pragma once
// Words still typed on a layout the sentence does not speak, converted by the
// sentence around them: its spoken language, the nearest informative
// neighbour, or a lone capital before a converted word.
#include <optional>
#include <set>
#include <vector>

#include "layout_fix/sentence/SentenceState.h"

namespace kolvi::layout_fix::sentence::by_context {

struct Sentence {
  const Request& request;
  const Window& window;
  const Units& units;
  const Layouts& layouts;
  const ReverseMaps& reverse;  // one per loaded layout, by index
  const std::vector<const Layout*>& relevant;
  const keys::Pairs& pairs;
  const KnownTable& known;
  const NeverSet& never;
  const std::set<Language>& spoken;
  bool head = false;
};

// Appends conversions; true when a word request fails, which refuses the
// whole sentence.
bool settle(const Sentence& sentence, Replacements& replacements);

}  // namespace kolvi::layout_fix::sentence::by_context
