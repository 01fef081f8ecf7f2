#pragma once
// A space typed one or two letters off ("приве тмир"): the pair at the end of
// the sentence gets its boundary moved where both words are frequent.
#include <optional>
#include <string>
#include <vector>

#include "layout_fix/sentence/StepContext.h"

namespace kolvi::layout_fix::sentence::shift {

struct Word {
  std::u32string letters, lower;
  static std::optional<Word> make(std::u32string_view text);
};

struct Pair {
  std::vector<Language> guards;
  Word left, right;
  std::u32string tail;
  std::size_t layout = 0;
  std::vector<std::string> left_keys, right_keys;
  std::size_t start = 0, end = 0;
  Language language = Language::En;
};

std::optional<Pair> pair(const StepContext& context, const InnerPeriods& inner);
// The letters of the new first word.
std::optional<std::size_t> best_boundary(const Pair& pair);
// Unknown to the host's dictionary, known, or nothing when not answered.
std::optional<bool> unknown_to_dictionary(const std::vector<Language>& guards, const Word& word,
                                          const KnownTable& known);
std::optional<Replacement> decide(const StepContext& context, const KnownTable& known, const InnerPeriods& inner);

}  // namespace kolvi::layout_fix::sentence::shift
