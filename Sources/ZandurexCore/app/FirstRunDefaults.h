#pragma once

#include <vector>

#include "localization/AppLanguage.h"
#include "settings/AppearanceStore.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

// What a first run seeds into the settings by the interface language. Each
// call writes only where the rule says so. Main thread.
struct FirstRunDefaults {
  static void seedTranslationTargets(AppearanceStore& store, AppLanguage interfaceLanguage);
  // Home languages (uk, en, ru) keep the list; the other four give English
  // then their own language.
  static std::vector<TranslationTarget> defaultSourceLanguages(const std::vector<TranslationTarget>& current,
                                                               AppLanguage interfaceLanguage);
  static void seedSourceLanguages(AppearanceStore& store, AppLanguage interfaceLanguage);
  static void seedTermPreset(AppearanceStore& store, AppLanguage interfaceLanguage);

  // The source languages kept in the appearance record; unknown codes dropped.
  static std::vector<TranslationTarget> sourceLanguages(const SubtitleAppearance& appearance);
};

}  // namespace zandurex
