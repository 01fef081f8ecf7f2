#include "layout_fix/typo/OwnWord.h"

#include "layout_fix/freq/Frequency.h"
#include "layout_fix/typo/Tuning.h"
#include "layout_fix/typo/TypoCandidates.h"
#include "layout_fix/typo/TypoChoice.h"

namespace kolvi::layout_fix::layout_typo {

bool is_own_word_or_slip(std::u32string_view chars, const std::vector<std::uint16_t>& positions, const Layout& layout) {
  const auto letters = typo_candidates::lower(chars);
  if (freq::lookup(layout.language, letters)) return true;
  const auto variants =
      typo_candidates::variants(letters, positions, layout, typo::tuning(layout.language), false);
  return !typo_choice::known_by_frequency(variants, layout.language).empty();
}

}  // namespace kolvi::layout_fix::layout_typo
