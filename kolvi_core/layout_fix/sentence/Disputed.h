#pragma once
// A word moved to the partner Cyrillic layout whose keys also read as an
// English term: its neighbours say which of the three it is.
#include <optional>

#include "layout_fix/sentence/Cyrillic.h"
#include "layout_fix/sentence/SentenceState.h"

namespace kolvi::layout_fix::sentence::disputed {

struct Case {
  context::Current current;
  const Layout* target = nullptr;
  const convert::ReverseMap& reverse;  // of the unit's layout
  std::size_t layout = 0;

  static std::optional<Case> of(const Request& request, const Unit& unit, const Layouts& layouts,
                                const ReverseMaps& reverse, const KnownTable& known, const NeverSet& never,
                                const Json& decision);
};

bool reads_as_term(const Request& request, const Unit& unit, const Layouts& layouts);

// Settles disputed units in place; true when a word decision fails, which
// refuses the whole sentence.
bool settle(const Request& request, const Window& words, const Units& units, const Layouts& layouts,
            const ReverseMaps& reverse, const KnownTable& known, const NeverSet& never, Decisions& decisions);

}  // namespace kolvi::layout_fix::sentence::disputed
