// The appearance, window, history and settings-section properties of the
// store, and its reset.
#include "settings/AppearanceStore.h"
#include "settings/DefaultPreferencesStorage.h"

namespace zandurex {

namespace {

bool termPresetChanged(const SubtitleAppearance& before, const SubtitleAppearance& after) {
  return before.termPresetID != after.termPresetID || before.includesGeneralTerms != after.includesGeneralTerms;
}

}  // namespace

void AppearanceStore::setAppearance(const SubtitleAppearance& appearance) {
  if (translationLanguagesPrepared_) {
    updateTranslationLanguages(appearance, std::nullopt, std::nullopt);
    return;
  }
  applyAppearance(appearance);
}

void AppearanceStore::applyAppearance(const SubtitleAppearance& appearance) {
  const auto clamped = appearance.clamped();
  if (clamped == stored_) return;
  const bool presetChanged = termPresetChanged(stored_, clamped);
  stored_ = clamped;
  write(AppearanceSetting::appearance, clamped.encoded());
  call(onChange, clamped);
  if (presetChanged) termPresetObservers_.notify(clamped.termPresetID);
}

void AppearanceStore::setFontSizes(const PinnedFontSizes& sizes) {
  const auto clamped = sizes.clamped();
  if (clamped == storedFontSizes_) return;
  storedFontSizes_ = clamped;
  write(AppearanceSetting::fontSizes, clamped.encoded());
}

void AppearanceStore::setHistoryFontSize(double size) {
  const double clamped = PinnedFontSizes::clamp(size);
  if (clamped == storedHistoryFontSize_) return;
  storedHistoryFontSize_ = clamped;
  write(AppearanceSetting::historyFontSize, JSONValue(clamped));
}

void AppearanceStore::setHistoryKindFilter(HistoryKindFilter filter) {
  if (filter == storedHistoryKindFilter_) return;
  storedHistoryKindFilter_ = filter;
  write(AppearanceSetting::historyKindFilter, JSONValue(filter.storageKey()));
}

void AppearanceStore::setSettingsFrame(const std::optional<SubtitleFrame>& frame) {
  if (!frame || frame == storedSettingsFrame_) return;
  storedSettingsFrame_ = frame;
  write(AppearanceSetting::settingsFrame, frame->encoded());
}

std::optional<SubtitleFrame> AppearanceStore::hudFrame() const {
  if (!storedHUDFrame_) return std::nullopt;
  auto frame = *storedHUDFrame_;
  frame.width = storedDictation_.hudWidth();
  return frame;
}

void AppearanceStore::setHudFrame(const std::optional<SubtitleFrame>& frame) {
  if (!frame) return;
  // The width belongs to the dictation settings, which clamp it.
  auto dictation = storedDictation_;
  dictation.setHudWidth(frame->width);
  setDictationSettings(dictation);
  if (frame == storedHUDFrame_) return;
  storedHUDFrame_ = frame;
  write(AppearanceSetting::hudFrame, frame->encoded());
}

void AppearanceStore::setSettingsSectionIdentifier(const std::string& identifier) {
  if (identifier.empty() || identifier == storedSettingsSection_) return;
  storedSettingsSection_ = identifier;
  write(AppearanceSetting::settingsSection, JSONValue(identifier));
}

void AppearanceStore::setSubtitlesManuallySet(std::optional<bool> flag) {
  if (!flag || flag == storedSubtitlesManuallySet_) return;
  storedSubtitlesManuallySet_ = flag;
  write(AppearanceSetting::subtitlesManuallySet, JSONValue(*flag));
}

void AppearanceStore::resetSettingsToDefaults() {
  // A store over nothing holds every default, including those a new
  // installation starts with.
  const AppearanceStore defaults(std::make_shared<DefaultPreferencesStorage>(), false);

  auto appearance = defaults.appearance();
  appearance.frame = stored_.frame;
  setAppearance(appearance);
  setHoverSettings(defaults.hoverSettings());
  setDictationSettings(defaults.dictationSettings());
  setStartStopCombo(defaults.startStopCombo());
  setTranslationStyleSettings(defaults.translationStyleSettings());
  setFontSizes(defaults.fontSizes());
  setHistoryFontSize(defaults.historyFontSize());
  setHistoryKindFilter(defaults.historyKindFilter());
  setImprovesDictationChoice(defaults.improvesDictationChoice());
  setBoostsTermsWhileRecognising(defaults.boostsTermsWhileRecognising());
  setAttenuatesRecognitionInput(defaults.attenuatesRecognitionInput());
  setRemembersInstantTarget(defaults.remembersInstantTarget());
  setDictationMicrophoneUID(defaults.dictationMicrophoneUID());
  setLocalModelKeepMinutes(defaults.localModelKeepMinutes());
}

}  // namespace zandurex
