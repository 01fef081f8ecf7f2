#include "settings/values/TranslationTarget.h"

#include <algorithm>

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 21> kCodes = {
    "en", "ru", "uk", "de", "es", "fr", "it", "nl", "pl", "pt", "bg",
    "hr", "sl", "sr-Cyrl", "sr-Latn", "ro", "hi", "ja", "ko", "zh-Hans", "zh-Hant",
};

}  // namespace

const std::array<TranslationTarget, 21>& allTranslationTargets() {
  static const auto targets = [] {
    std::array<TranslationTarget, 21> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<TranslationTarget>(i);
    return all;
  }();
  return targets;
}

std::string_view code(TranslationTarget target) { return kCodes[static_cast<std::size_t>(target)]; }

std::optional<TranslationTarget> translationTarget(std::string_view code) {
  const auto found = std::find(kCodes.begin(), kCodes.end(), code);
  if (found == kCodes.end()) return std::nullopt;
  return static_cast<TranslationTarget>(found - kCodes.begin());
}

}  // namespace zandurex
