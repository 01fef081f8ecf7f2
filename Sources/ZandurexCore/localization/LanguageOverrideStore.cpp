#include "localization/LanguageOverrideStore.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace zandurex {

namespace {

std::optional<std::vector<std::string>> tags(const JSONValue& value) {
  const auto elements = value.array();
  if (!elements) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& element : *elements) {
    auto text = element.string();
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

}  // namespace

std::optional<AppLanguage> LanguageOverrideStore::read(const UserDefaults& defaults, const PreferredLanguages& system) {
  const auto stored = defaults.value(key);
  const auto list = stored ? tags(*stored) : std::nullopt;
  if (!list || list->empty() || *list == system.preferredLanguages()) return std::nullopt;

  std::string_view first = list->front();
  first.remove_prefix(std::min(first.find_first_not_of("-_"), first.size()));
  std::string language(first.substr(0, first.find_first_of("-_")));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return AppLanguage::fromRawValue(language);
}

void LanguageOverrideStore::write(std::optional<AppLanguage> language, UserDefaults& defaults) {
  if (language) {
    defaults.setValue(key, JSONValue::Array{JSONValue(std::string(language->rawValue()))});
  } else {
    defaults.removeValue(key);
  }
}

}  // namespace zandurex
