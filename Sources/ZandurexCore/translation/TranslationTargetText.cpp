#include "translation/TranslationTargetText.h"

#include <array>

#include "localization/Localization.h"

namespace zandurex {

namespace {

std::string key(std::string_view prefix, TranslationTarget target, std::string_view suffix = {}) {
  return std::string(prefix) + std::string(code(target)) + std::string(suffix);
}

// Regional indicator letters of each language's country, in canonical order.
constexpr std::array<const char*, 21> kCountries = {
    "GB", "RU", "UA", "DE", "ES", "FR", "IT", "NL", "PL", "PT", "BG",
    "HR", "SI", "RS", "RS", "RO", "IN", "JP", "KR", "CN", "TW",
};

void appendRegionalIndicator(std::string& text, char letter) {
  // U+1F1E6 + (letter - 'A'), four bytes of UTF-8.
  const char32_t point = 0x1F1E6 + char32_t(letter - 'A');
  text += char(0xF0 | (point >> 18));
  text += char(0x80 | ((point >> 12) & 0x3F));
  text += char(0x80 | ((point >> 6) & 0x3F));
  text += char(0x80 | (point & 0x3F));
}

}  // namespace

std::string shortLabel(TranslationTarget target) { return L(key("dictation.language.", target, ".short")); }

std::string accessibilityLabel(TranslationTarget target) {
  return L(key("dictation.language.", target, ".accessibilityLabel"));
}

std::string languageName(TranslationTarget target) { return L(key("settings.translation.language.", target)); }

std::string flag(TranslationTarget target) {
  const char* country = kCountries[static_cast<std::size_t>(target)];
  std::string text;
  appendRegionalIndicator(text, country[0]);
  appendRegionalIndicator(text, country[1]);
  return text;
}

}  // namespace zandurex
