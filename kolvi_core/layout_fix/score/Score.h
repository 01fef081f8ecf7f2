#pragma once
// How much a run of letters looks like a word of a language.
#include <string_view>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::score {

// A never-seen trigram costs this much, and a word with a letter outside the
// alphabet is reported at this cost.
inline constexpr float kUnseenCost = 300.0F;

struct TrigramScore {
  float cost = 0;       // mean cost per trigram
  bool unseen = false;  // some trigram never occurred
  bool outside = false;  // some letter is outside the alphabet
};

// Underscores are dropped first; Russian folds ё into е. A word of no
// letters scores 0 (not a number would poison every comparison).
TrigramScore score(Language language, std::u32string_view word);
bool fits_alphabet(Language language, std::u32string_view word);

}  // namespace kolvi::layout_fix::score
