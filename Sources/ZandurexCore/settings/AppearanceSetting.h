#pragma once

#include <array>
#include <string_view>

namespace zandurex {

// Every setting the settings store persists, one stored JSON document each.
// A later subsystem adds its setting here and its key in AppearanceSetting.cpp.
enum class AppearanceSetting {
  appearance,                           // SubtitleAppearance
  hoverSettings,                        // HoverSettings
  fontSizes,                            // PinnedFontSizes
  settingsFrame,                        // SubtitleFrame
  hudFrame,                             // SubtitleFrame
  dictationSettings,                    // DictationSettings, stored form
  startStopCombo,                       // KeyCombo
  translationStyleSettings,             // TranslationStyleSettings
  translationLanguagesMigrationVersion, // integer, or migration context object
  stylePrompts,                         // StyleFlavorPrompts
  translatorMode,                       // {"mode": …}
  styleEngineMode,                      // {"mode": …}
  dictationEngine,                      // {"engine": …}
  improvesDictation,                    // boolean, or null for no choice
  boostsTermsWhileRecognising,          // boolean
  attenuatesRecognitionInput,           // boolean
  remembersInstantTarget,               // boolean
  appleVerdictCache,                    // the system translator's verdicts
  settingsSection,                      // string
  subtitlesManuallySet,                 // boolean
  activeIntelligenceModel,              // string, empty for none
  localModelKeepMinutes,                // integer
  dictationMicrophoneUID,               // string, empty for the default input
  historyFontSize,                      // number
  historyKindFilter,                    // string
};

// All settings in declaration order.
const std::array<AppearanceSetting, 25>& allAppearanceSettings();

// The user-defaults key the setting is stored under.
std::string_view userDefaultsKey(AppearanceSetting setting);

}  // namespace zandurex
