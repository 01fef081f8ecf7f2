#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "bridge/JSONValue.h"
#include "settings/AppearanceStorage.h"
#include "settings/ObserverSet.h"
#include "settings/values/DictationEngine.h"
#include "settings/values/DictationSettings.h"
#include "settings/values/HistoryKindFilter.h"
#include "settings/values/HoverSettings.h"
#include "settings/values/KeyCombo.h"
#include "settings/values/PinnedFontSizes.h"
#include "settings/values/StyleEngineMode.h"
#include "settings/values/StyleFlavorPrompts.h"
#include "settings/values/SubtitleAppearance.h"
#include "settings/values/SubtitleFrame.h"
#include "settings/values/TranslationLanguagesRules.h"
#include "settings/values/TranslationLanguagesSelection.h"
#include "settings/values/TranslatorMode.h"

namespace zandurex {

// Every user setting of the application, in memory. Reads its storage once,
// at creation (clamping what it reads and falling back to defaults for what
// it cannot read); afterwards each setter clamps the new value, and only when
// that differs from the stored value keeps it, writes it through the storage
// at once and then notifies. Reading never touches the storage.
//
// The translation-language selection (style targets, subtitle target, hover
// direction) is kept consistent by the translation-language rules; once
// prepared, every change of the three records runs as a queued mutation.
//
// Threads: main thread only, no locks. Callbacks and observers run
// synchronously inside the setter; they may change the store again (a
// nested change runs at once; a translation-language change waits until the
// running mutation and its notifications are done).
class AppearanceStore {
 public:
  using ObserverToken = zandurex::ObserverToken;

  static constexpr double defaultHistoryFontSize = 13;

  // `isExistingInstallation`: the application has data from an earlier run.
  AppearanceStore(std::shared_ptr<AppearanceStorage> storage, bool isExistingInstallation);
  AppearanceStore(const AppearanceStore&) = delete;
  AppearanceStore& operator=(const AppearanceStore&) = delete;

  // Change callbacks, one slot per setting group; each gets the new value.
  std::function<void(const SubtitleAppearance&)> onChange;
  std::function<void(const HoverSettings&)> onHoverSettingsChange;
  std::function<void(const DictationSettings&)> onDictationSettingsChange;
  std::function<void(TranslatorMode)> onTranslatorModeChange;
  std::function<void(StyleEngineMode)> onStyleEngineModeChange;
  std::function<void(DictationEngine)> onDictationEngineChange;
  std::function<void(const std::optional<std::string>&)> onActiveIntelligenceModelChange;
  std::function<void(std::int64_t)> onLocalModelKeepMinutesChange;
  std::function<void(const std::optional<std::string>&)> onDictationMicrophoneChange;

  // Observers, registered while their token lives; registering calls nothing.
  ObserverToken observeTranslationLanguages(std::function<void(const TranslationLanguagesSelection&)> observer);
  ObserverToken observeTranslationStyle(std::function<void(const TranslationStyleSettings&)> observer);
  // Called when the term preset or the general-terms switch changes, with
  // the preset identifier (none: no preset chosen).
  ObserverToken observeTermPreset(std::function<void(const std::optional<std::string>&)> observer);

  // ---- Appearance, windows, history
  const SubtitleAppearance& appearance() const { return stored_; }
  void setAppearance(const SubtitleAppearance& appearance);
  const PinnedFontSizes& fontSizes() const { return storedFontSizes_; }
  void setFontSizes(const PinnedFontSizes& sizes);
  double historyFontSize() const { return storedHistoryFontSize_; }
  void setHistoryFontSize(double size);
  HistoryKindFilter historyKindFilter() const { return storedHistoryKindFilter_; }
  void setHistoryKindFilter(HistoryKindFilter filter);
  // Setting none is ignored: a saved frame can be replaced, never cleared.
  const std::optional<SubtitleFrame>& settingsFrame() const { return storedSettingsFrame_; }
  void setSettingsFrame(const std::optional<SubtitleFrame>& frame);
  // The stored HUD frame with the width of the dictation settings. Setting a
  // frame sets that width (clamped there) and stores the frame as given;
  // setting none is ignored.
  std::optional<SubtitleFrame> hudFrame() const;
  void setHudFrame(const std::optional<SubtitleFrame>& frame);
  // An empty identifier is ignored.
  const std::string& settingsSectionIdentifier() const { return storedSettingsSection_; }
  void setSettingsSectionIdentifier(const std::string& identifier);
  // None until first set; setting none is ignored.
  std::optional<bool> subtitlesManuallySet() const { return storedSubtitlesManuallySet_; }
  void setSubtitlesManuallySet(std::optional<bool> flag);
  // Whether creation found no readable style or appearance; never changes.
  bool translationStyleWasMissing() const { return translationStyleWasMissing_; }
  bool appearanceWasMissing() const { return appearanceWasMissing_; }

  // Puts the settings back to their defaults through their setters, keeping
  // the window frames, the settings section, the style prompts, the modes,
  // the dictation engine, the active local model and the migration state.
  void resetSettingsToDefaults();

  // ---- Dictation
  const DictationSettings& dictationSettings() const { return storedDictation_; }
  void setDictationSettings(const DictationSettings& settings);
  const KeyCombo& startStopCombo() const { return storedStartStopCombo_; }
  void setStartStopCombo(const KeyCombo& combo);
  // None while the user has not chosen.
  std::optional<bool> improvesDictationChoice() const { return storedImprovesDictation_; }
  void setImprovesDictationChoice(std::optional<bool> choice);
  bool boostsTermsWhileRecognising() const { return storedBoostsTermsWhileRecognising_; }
  void setBoostsTermsWhileRecognising(bool boosts);
  bool attenuatesRecognitionInput() const { return storedAttenuatesRecognitionInput_; }
  void setAttenuatesRecognitionInput(bool attenuates);
  bool remembersInstantTarget() const { return storedRemembersInstantTarget_; }
  void setRemembersInstantTarget(bool remembers);
  DictationEngine dictationEngine() const { return storedDictationEngine_; }
  void setDictationEngine(DictationEngine engine);
  // None (and the empty UID) means the system's default input.
  const std::optional<std::string>& dictationMicrophoneUID() const { return storedDictationMicrophoneUID_; }
  void setDictationMicrophoneUID(const std::optional<std::string>& uid);

  // ---- Translation languages, hover, styles and the local model
  const TranslationStyleSettings& translationStyleSettings() const { return storedTranslationStyle_; }
  void setTranslationStyleSettings(const TranslationStyleSettings& style);
  const HoverSettings& hoverSettings() const { return storedHover_; }
  void setHoverSettings(const HoverSettings& settings);
  // Copies a hover toggle combination, and the hold modifiers when given,
  // into the hover settings.
  void mirrorHoverHotkeys(const KeyCombo& comboForToggle, std::optional<HoverModifiers> modifiers);
  // The current selection: the style, the subtitle target, the hover direction.
  TranslationLanguagesSelection translationLanguagesSelection() const;

  // Seeds, migrates or aligns the selection on the first call; later calls
  // only retry the writes of a migration that is not yet confirmed.
  void prepareTranslationLanguages(const std::string& interfaceLanguage, bool interfaceDefaults);
  void addTranslationLanguage(TranslationTarget language);
  void removeTranslationLanguage(TranslationTarget language);
  bool translationLanguagesPrepared() const { return translationLanguagesPrepared_; }
  bool translationLanguagesMigrationPending() const { return translationLanguagesMigrationPending_; }
  // Fixed at creation: not an existing installation and nothing stored.
  bool translationLanguagesFreshInstall() const { return translationLanguagesFreshInstall_; }

  // Each text is cut to its first 600 user-perceived characters.
  const StyleFlavorPrompts& stylePrompts() const { return storedStylePrompts_; }
  void setStylePrompts(const StyleFlavorPrompts& prompts);
  TranslatorMode translatorMode() const { return storedTranslatorMode_; }
  void setTranslatorMode(TranslatorMode mode);
  StyleEngineMode styleEngineMode() const { return storedStyleEngineMode_; }
  void setStyleEngineMode(StyleEngineMode mode);
  // None: no local model chosen. An empty identifier counts as none.
  const std::optional<std::string>& activeIntelligenceModelID() const { return storedActiveIntelligenceModel_; }
  void setActiveIntelligenceModelID(const std::optional<std::string>& identifier);
  // Clamped to the allowed keep-loaded range.
  std::int64_t localModelKeepMinutes() const { return storedLocalModelKeepMinutes_; }
  void setLocalModelKeepMinutes(std::int64_t minutes);

  // Whether any of the settings is stored at all, readable or not.
  static bool hasStoredSettings(AppearanceStorage& storage);

 private:
  void load(bool isExistingInstallation);
  void loadDictationSettings(bool isExistingInstallation);
  // The stored document, parsed and read by `decode`; nothing when absent or
  // unreadable, and an unreadable one is handed to the storage to keep aside.
  template <class Decode>
  auto loaded(AppearanceSetting setting, Decode decode);
  template <class Decode>
  auto readable(AppearanceSetting setting, const std::string& document, Decode decode);
  // Encodes and saves; a document that cannot be encoded is not written.
  void write(AppearanceSetting setting, const std::optional<JSONValue>& document);
  // Calls a copy of the slot, so that a callback may replace its own slot.
  template <class Argument>
  static void call(const std::function<void(Argument)>& slot, const std::remove_cvref_t<Argument>& value) {
    if (const auto callback = slot) callback(value);
  }

  void applyAppearance(const SubtitleAppearance& appearance);
  void applyTranslationStyle(const TranslationStyleSettings& style);

  // Translation-language mutations.
  void performTranslationLanguageMutation(std::function<void()> mutation);
  void runPreparation(const std::string& interfaceLanguage, bool interfaceDefaults);
  void changeTranslationLanguages(const TranslationLanguagesAction& action);
  void updateTranslationLanguages(std::optional<SubtitleAppearance> appearance, std::optional<HoverSettings> hover,
                                  std::optional<TranslationStyleSettings> style);
  void commitTranslationLanguages(const TranslationLanguagesSelection& selection,
                                  const std::optional<SubtitleAppearance>& appearance,
                                  const std::optional<HoverSettings>& hover);
  void persistTranslationLanguages();
  bool persistDurableTranslationLanguagesContext();
  void persistPendingFreshTranslationLanguages(const std::string& interfaceLanguage);
  // Saves and reads back; true when the same bytes come back.
  bool saveConfirmed(AppearanceSetting setting, const std::string& document);

  std::shared_ptr<AppearanceStorage> storage_;
  SubtitleAppearance stored_;
  HoverSettings storedHover_;
  DictationSettings storedDictation_ = DictationSettings::defaults();
  PinnedFontSizes storedFontSizes_;
  double storedHistoryFontSize_ = defaultHistoryFontSize;
  HistoryKindFilter storedHistoryKindFilter_;
  std::optional<SubtitleFrame> storedSettingsFrame_;
  std::optional<SubtitleFrame> storedHUDFrame_;
  KeyCombo storedStartStopCombo_;
  bool translationStyleWasMissing_ = false;
  bool appearanceWasMissing_ = false;
  TranslationStyleSettings storedTranslationStyle_;
  bool translationLanguagesPrepared_ = false;
  bool translationLanguagesMigrationPending_ = false;
  bool translationLanguagesFreshInstall_ = false;
  bool publishingTranslationLanguages_ = false;
  std::deque<std::function<void()>> translationLanguageMutations_;
  ObserverSet<TranslationLanguagesSelection> translationLanguagesObservers_;
  ObserverSet<TranslationStyleSettings> translationStyleObservers_;
  ObserverSet<std::optional<std::string>> termPresetObservers_;
  StyleFlavorPrompts storedStylePrompts_;
  TranslatorMode storedTranslatorMode_ = TranslatorMode::automatic;
  StyleEngineMode storedStyleEngineMode_ = StyleEngineMode::automatic;
  DictationEngine storedDictationEngine_ = DictationEngine::coreML;
  std::optional<bool> storedImprovesDictation_;
  bool storedBoostsTermsWhileRecognising_ = false;
  bool storedAttenuatesRecognitionInput_ = false;
  bool storedRemembersInstantTarget_ = true;
  std::optional<std::string> storedActiveIntelligenceModel_;
  std::int64_t storedLocalModelKeepMinutes_ = 0;
  std::optional<std::string> storedDictationMicrophoneUID_;
  std::string storedSettingsSection_;
  std::optional<bool> storedSubtitlesManuallySet_;
};

}  // namespace zandurex
