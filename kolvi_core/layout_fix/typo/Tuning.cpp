#include "layout_fix/typo/Tuning.h"

namespace kolvi::layout_fix::typo {

namespace {

bool is_any(Language language, std::initializer_list<Language> set) {
  for (const Language l : set) {
    if (l == language) return true;
  }
  return false;
}

bool has_channel(Language language) { return is_any(language, {Language::En, Language::Ru, Language::Uk}); }

}  // namespace

Tuning tuning(Language language) {
  static constexpr std::array<std::optional<float>, 7> kMinGain = {0.0F, 4.0F, std::nullopt, 0.0F, 0.0F, 8.0F, 0.0F};
  static constexpr std::array<std::optional<float>, 7> kRareGain = {8.0F, 38.0F, std::nullopt, 8.0F,
                                                                    8.0F, 24.0F, 8.0F};
  Tuning t;
  t.min_gain = kMinGain[index(language)];
  t.rare_gain = kRareGain[index(language)];
  t.min_len = is_any(language, {Language::Ru, Language::Uk}) ? 5 : 4;
  t.band = has_channel(language) ? 3.0F : 1.0F;
  t.typed_impossible = language == Language::Uk;
  t.channel = has_channel(language);
  t.single_candidate_only = is_any(language, {Language::Uk, Language::Es, Language::Fr, Language::It});
  return t;
}

Tuning bold(Language language) {
  Tuning t = tuning(language);
  t.min_gain = language == Language::Fr ? std::optional<float>(8.0F) : std::nullopt;
  t.rare_gain = language == Language::Fr ? std::optional<float>(24.0F) : std::nullopt;
  t.min_len = language == Language::Uk ? 5 : 4;
  t.max_alternatives = 3;
  t.alternatives_first_guess_only = false;
  t.ignore_known = is_any(language, {Language::Es, Language::It});
  t.rare_first_guess_only = false;
  t.single_candidate_only = language == Language::Fr;
  return t;
}

Tuning scorer_tuning(Language) {
  Tuning t;
  t.max_alternatives = 3;
  t.typed_in_freq_keeps = false;
  t.alternatives_first_guess_only = false;
  t.rare_first_guess_only = false;
  return t;
}

Tuning reading_tuning(Language language) {
  Tuning t = tuning(language);
  t.min_gain = 20.0F;
  t.rare_gain = std::nullopt;
  t.max_alternatives = 3;
  t.typed_impossible = false;
  t.alternatives_first_guess_only = false;
  t.names = false;
  t.ignore_known = false;
  t.rare_first_guess_only = false;
  t.single_candidate_only = false;
  return t;
}

}  // namespace kolvi::layout_fix::typo
