#include "translation/TranslationLanguagesSnapshot.h"

#include <algorithm>

namespace zandurex {

const TranslationLanguageSummary* TranslationLanguagesSnapshot::row(TranslationTarget language) const {
  const auto found = rows.find(language);
  return found == rows.end() ? nullptr : &found->second;
}

std::vector<std::string> TranslationLanguagesSnapshot::requiredModels(const Direction& direction) const {
  const auto found = std::find_if(directions.begin(), directions.end(),
                                  [&](const TranslationDirectionReadiness& entry) { return entry.direction == direction; });
  return found == directions.end() ? std::vector<std::string>{} : found->requiredModels;
}

}  // namespace zandurex
