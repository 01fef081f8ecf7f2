#pragma once
// What the first half of the sentence operation hands to the second.
#include <map>
#include <vector>

#include "json/Json.h"
#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/sentence/StepContext.h"

namespace kolvi::layout_fix::sentence {

struct State {
  Request request;
  keys::Pairs pairs;
  Layouts layouts;
  ReverseMaps reverse;  // one per loaded layout, by index
  NeverSet never;
  abbreviation::Edits edits;
  std::vector<const Layout*> relevant;
  Window pass;  // every word of the sentence, full stops not ending it
  KnownTable known;
  Json checks = Json::array();
  Units units;
  Replacements replacements;

  // The reverse map of one of the loaded layouts.
  const convert::ReverseMap& reverse_of(const Layout& layout) const {
    return reverse.at(static_cast<std::size_t>(&layout - layouts.data()));
  }
};

// Word decisions by the unit's start offset.
using Decisions = std::map<std::size_t, Json>;

// The answer once the spell checker's answers are in.
Json decide(State& state);

}  // namespace kolvi::layout_fix::sentence
