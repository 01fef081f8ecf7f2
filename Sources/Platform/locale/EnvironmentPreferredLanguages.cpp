#include "locale/EnvironmentPreferredLanguages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

namespace {

// "de_AT.UTF-8@euro" → "de_AT"; nothing for the C locale or anything that is
// not a plain tag of letters, digits, '_' and '-'.
std::optional<std::string> tagOf(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return std::nullopt;
  const bool plain = std::all_of(locale.begin(), locale.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  if (!plain) return std::nullopt;
  return std::string(locale);
}

}  // namespace

EnvironmentPreferredLanguages::EnvironmentPreferredLanguages(Lookup lookup) : lookup_(std::move(lookup)) {}

std::vector<std::string> EnvironmentPreferredLanguages::preferredLanguages() const {
  const auto variable = [this](const char* name) -> std::string_view {
    const char* value = lookup_(name);
    return value ? value : "";
  };
  std::string_view messagesLocale;
  for (const auto* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messagesLocale = variable(name);
    if (!messagesLocale.empty()) break;
  }

  std::vector<std::string> tags;
  const auto add = [&tags](std::string_view locale) {
    const auto tag = tagOf(locale);
    if (tag && std::find(tags.begin(), tags.end(), *tag) == tags.end()) tags.push_back(*tag);
  };
  if (tagOf(messagesLocale)) {
    std::string_view list = variable("LANGUAGE");
    while (!list.empty()) {
      const auto colon = list.find(':');
      add(list.substr(0, colon));
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  add(messagesLocale);
  return tags;
}

}  // namespace zandurex
