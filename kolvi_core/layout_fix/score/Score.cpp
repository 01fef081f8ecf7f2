#include "layout_fix/score/Score.h"

#include <string>

#include "layout_fix/score/Table.h"

namespace kolvi::layout_fix::score {

namespace {

std::u32string without_underscores(std::u32string_view word) {
  std::u32string out;
  out.reserve(word.size());
  for (const char32_t c : word) {
    if (c != U'_') out.push_back(c);
  }
  return out;
}

}  // namespace

TrigramScore score(Language language, std::u32string_view word) {
  const auto letters = without_underscores(word);
  const auto costs = table(language).costs(letters, language == Language::Ru);
  if (!costs) return {kUnseenCost, false, true};
  if (costs->empty()) return {};
  TrigramScore result;
  float sum = 0;
  for (const auto cost : *costs) {
    if (cost == 0xFF) {
      result.unseen = true;
      sum += kUnseenCost;
    } else {
      sum += cost;
    }
  }
  result.cost = sum / static_cast<float>(costs->size());
  return result;
}

bool fits_alphabet(Language language, std::u32string_view word) {
  const auto& t = table(language);
  const bool fold = language == Language::Ru;
  for (const char32_t c : word) {
    if (c != U'_' && !t.index(c, fold)) return false;
  }
  return true;
}

}  // namespace kolvi::layout_fix::score
