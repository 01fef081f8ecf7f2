#include "settings/AppearanceSetting.h"

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 25> kKeys = {
    "subtitleAppearance",
    "hoverTranslation",
    "pinnedFontSizes",
    "settingsWindowFrame",
    "hudPanelFrame",
    "dictationSettings",
    "startStopCombo",
    "translationStyleSettings",
    "translationLanguagesMigrationVersion",
    "styleFlavorPrompts",
    "translatorMode",
    "styleEngineMode",
    "dictationEngine",
    "repairsRecognisedText",
    "boostsTermsWhileRecognising",
    "attenuatesRecognitionInput",
    "remembersInstantTarget",
    "appleVerdictCache",
    "settingsWindowSection",
    "subtitlesManuallySet",
    "activeIntelligenceModel",
    "localModelKeepMinutes",
    "dictationMicrophoneUID",
    "historyFontSize",
    "historyKindFilter",
};

}  // namespace

const std::array<AppearanceSetting, 25>& allAppearanceSettings() {
  static const auto settings = [] {
    std::array<AppearanceSetting, 25> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<AppearanceSetting>(i);
    return all;
  }();
  return settings;
}

std::string_view userDefaultsKey(AppearanceSetting setting) { return kKeys[static_cast<std::size_t>(setting)]; }

}  // namespace zandurex
