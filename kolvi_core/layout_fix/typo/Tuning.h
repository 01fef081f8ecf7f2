#pragma once
// The per-language settings of last-word typo correction: how short a word
// may be, which slips count and how candidates are weighed.
#include <array>
#include <cstddef>
#include <optional>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::typo {

struct Tuning {
  std::optional<float> min_gain;
  std::optional<float> rare_gain;
  std::size_t min_len = 4;
  std::size_t max_guesses = 5;
  std::size_t max_variants = 512;
  std::size_t max_alternatives = 1;
  // Substitution by a neighbouring key, omission, extra letter, transposition.
  std::array<bool, 4> edit_kinds = {true, true, true, true};
  float band = 1.0F;
  float tie = 1.0F;
  bool strict_omission = false;
  bool typed_impossible = false;
  bool typed_in_freq_keeps = true;
  bool alternatives_first_guess_only = true;
  bool channel = false;
  bool names = true;
  bool ignore_known = true;
  bool rare_first_guess_only = true;
  bool single_candidate_only = false;
};

using TuningFunction = Tuning (*)(Language);

// The standard settings.
Tuning tuning(Language language);
// Bolder settings: more alternatives, fewer first-guess restrictions.
Tuning bold(Language language);
// The scorer's own settings, the same for every language.
Tuning scorer_tuning(Language language);
// The word analysis's settings for spell corrections of another layout's reading.
Tuning reading_tuning(Language language);

}  // namespace kolvi::layout_fix::typo
