#pragma once
// Two words run together for a missed space ("приветмир"): found at the end
// of the sentence and split where both parts are frequent words.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout_fix/sentence/StepContext.h"

namespace kolvi::layout_fix::sentence::split {

struct Thresholds {
  std::size_t short_part;
  std::size_t min_longer;
  std::uint32_t base_ru, base_uk, base_en;
  std::uint32_t short_min;
  std::uint32_t factor_ru, factor_uk, factor_en;
};

extern const Thresholds kSplit;
extern const Thresholds kShift;
// The margin of the best candidate over the second: ln 3.
inline constexpr double kMargin = 1.0986122886681098;

struct Token {
  std::vector<Language> guards;
  std::u32string letters, lower, tail;
  Range range;
  Language language = Language::En;
};

std::vector<Language> guards(Language language);
bool known_locally(const std::vector<Language>& guards, std::u32string_view letters);
std::pair<bool, std::uint32_t> part_count(const Thresholds& t, Language language, std::u32string_view letters);
bool is_not_a_pair(Language language, std::u32string_view left, std::u32string_view right);
std::optional<double> pair_score(const Thresholds& t, Language language, std::u32string_view left,
                                 std::u32string_view right);
std::optional<std::size_t> best_split(Language language, std::u32string_view letters);

// Letters up to the first non-letter; the rest when it holds only "!,:;?".
std::optional<std::pair<std::u32string, std::u32string>> letters_and_tail(std::u32string_view word);
// Whether the text after the range is non-empty white space.
bool followed_by_space(std::string_view text, Range range);
// A–Z, or from U+00C0 on with the Unicode Uppercase property.
bool has_upper_after_first(std::u32string_view letters);

std::optional<Token> token(const StepContext& context, const InnerPeriods& inner);
std::optional<Replacement> decide(const StepContext& context, const KnownTable& known, const InnerPeriods& inner);

}  // namespace kolvi::layout_fix::sentence::split
