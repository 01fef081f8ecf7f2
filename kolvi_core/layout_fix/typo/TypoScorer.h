#pragma once
// Typo decisions weighed by the host's local scoring model: propose
// candidates, let the host score them in their left context, and set the
// model's preference against key-edit costs and the standard rule.
#include <optional>
#include <string>
#include <string_view>

#include "json/Json.h"
#include "layout_fix/keys/Layout.h"
#include "layout_fix/typo/TypoRequest.h"

namespace kolvi::layout_fix::typo_scorer {

struct ScorerProfile {
  double cost_weight = 6.0;
  double min_lead = 3.0;
  double min_advantage_other = 6.0, min_advantage_ru = 13.0, min_advantage_uk = 25.0;
  std::size_t lexicon_candidates = 8;
  bool rule_first_ru = false, rule_first_uk = false;

  double min_advantage(Language language) const;
  bool rule_first(Language language) const;
};

// The profile of a supported model name (exact bytes), else nothing.
std::optional<ScorerProfile> profile_named(std::string_view name);

// Refuses (RequestRefused) as the screen does, on a score list of the wrong
// length, and on guesses or known words without the typed word's verdict.
Json scored(const typo::TypoRequest& request, const Layouts& layouts, const ScorerProfile& profile);

}  // namespace kolvi::layout_fix::typo_scorer
