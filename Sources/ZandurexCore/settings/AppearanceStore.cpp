#include "settings/AppearanceStore.h"

#include "settings/values/LocalModelKeepTime.h"

namespace zandurex {

namespace {

std::optional<bool> boolean(const JSONValue& value) { return value.boolean(); }
std::optional<std::string> text(const JSONValue& value) { return value.string(); }

// A stored string where the empty string stands for none.
std::optional<std::optional<std::string>> textOrNone(const JSONValue& value) {
  auto stored = value.string();
  if (!stored) return std::nullopt;
  if (stored->empty()) return std::optional<std::string>();
  return std::optional<std::string>(std::move(*stored));
}

// A stored Boolean where null stands for no choice yet.
std::optional<std::optional<bool>> booleanOrNone(const JSONValue& value) {
  if (value.kind() == JSONValue::Kind::null) return std::optional<bool>();
  const auto flag = value.boolean();
  if (!flag) return std::nullopt;
  return std::optional<bool>(*flag);
}

const KeyCombo kDefaultStartStopCombo{1, HoverModifiers{HoverModifiers::option | HoverModifiers::shift}};
constexpr std::string_view kDefaultSettingsSection = "general";

}  // namespace

AppearanceStore::AppearanceStore(std::shared_ptr<AppearanceStorage> storage, bool isExistingInstallation)
    : storage_(std::move(storage)), storedStartStopCombo_(kDefaultStartStopCombo) {
  translationLanguagesFreshInstall_ = !isExistingInstallation && !hasStoredSettings(*storage_);
  load(isExistingInstallation);
}

bool AppearanceStore::hasStoredSettings(AppearanceStorage& storage) {
  for (const auto setting : allAppearanceSettings()) {
    if (storage.load(setting)) return true;
  }
  return false;
}

template <class Decode>
auto AppearanceStore::readable(AppearanceSetting setting, const std::string& document, Decode decode) {
  decltype(decode(std::declval<const JSONValue&>())) value;
  try {
    value = decode(JSONValue::decode(document));
  } catch (const JSONValue::DecodeError&) {
  }
  // Kept aside before any later save of this setting can replace it.
  if (!value) storage_->keepUnreadable(setting, document);
  return value;
}

template <class Decode>
auto AppearanceStore::loaded(AppearanceSetting setting, Decode decode) {
  const auto document = storage_->load(setting);
  return document ? readable(setting, *document, decode) : decltype(decode(std::declval<const JSONValue&>()))();
}

void AppearanceStore::load(bool isExistingInstallation) {
  using Setting = AppearanceSetting;
  if (const auto appearance = loaded(Setting::appearance, SubtitleAppearance::decoded)) {
    stored_ = appearance->clamped();
  } else {
    appearanceWasMissing_ = true;
  }
  storedHover_ = loaded(Setting::hoverSettings, HoverSettings::decoded).value_or(HoverSettings::defaults()).clamped();
  storedFontSizes_ = loaded(Setting::fontSizes, PinnedFontSizes::decoded).value_or(PinnedFontSizes::defaults());
  storedHistoryFontSize_ = PinnedFontSizes::clamp(
      loaded(Setting::historyFontSize, [](const JSONValue& value) { return value.number(); })
          .value_or(defaultHistoryFontSize));
  if (const auto filter = loaded(Setting::historyKindFilter, text)) {
    storedHistoryKindFilter_ = HistoryKindFilter::fromStorageKey(*filter);
  }
  storedSettingsFrame_ = loaded(Setting::settingsFrame, SubtitleFrame::decoded);
  storedHUDFrame_ = loaded(Setting::hudFrame, SubtitleFrame::decoded);
  loadDictationSettings(isExistingInstallation);
  storedStartStopCombo_ = loaded(Setting::startStopCombo, KeyCombo::decoded).value_or(kDefaultStartStopCombo);
  if (const auto style = loaded(Setting::translationStyleSettings, TranslationStyleSettings::decoded)) {
    storedTranslationStyle_ = *style;
  } else {
    translationStyleWasMissing_ = true;
  }
  storedStylePrompts_ =
      loaded(Setting::stylePrompts, StyleFlavorPrompts::decoded).value_or(StyleFlavorPrompts::defaults()).shortened();
  storedTranslatorMode_ = loaded(Setting::translatorMode, decodedTranslatorMode).value_or(TranslatorMode::automatic);
  storedStyleEngineMode_ =
      loaded(Setting::styleEngineMode, decodedStyleEngineMode).value_or(StyleEngineMode::automatic);
  storedImprovesDictation_ = loaded(Setting::improvesDictation, booleanOrNone).value_or(std::nullopt);
  storedBoostsTermsWhileRecognising_ = loaded(Setting::boostsTermsWhileRecognising, boolean).value_or(false);
  storedAttenuatesRecognitionInput_ = loaded(Setting::attenuatesRecognitionInput, boolean).value_or(false);
  storedRemembersInstantTarget_ = loaded(Setting::remembersInstantTarget, boolean).value_or(true);
  storedDictationEngine_ = loaded(Setting::dictationEngine, decodedDictationEngine).value_or(DictationEngine::coreML);
  storedActiveIntelligenceModel_ = loaded(Setting::activeIntelligenceModel, textOrNone).value_or(std::nullopt);
  storedLocalModelKeepMinutes_ = LocalModelKeepTime::clamped(
      loaded(Setting::localModelKeepMinutes, [](const JSONValue& value) { return value.integer(); })
          .value_or(LocalModelKeepTime::defaultMinutes));
  storedDictationMicrophoneUID_ = loaded(Setting::dictationMicrophoneUID, textOrNone).value_or(std::nullopt);
  storedSettingsSection_ = loaded(Setting::settingsSection, textOrNone)
                               .value_or(std::nullopt)
                               .value_or(std::string(kDefaultSettingsSection));
  storedSubtitlesManuallySet_ = loaded(Setting::subtitlesManuallySet, boolean);
}

void AppearanceStore::loadDictationSettings(bool isExistingInstallation) {
  auto settings = DictationSettings::defaults();
  const auto document = storage_->load(AppearanceSetting::dictationSettings);
  if (!document) {
    // Only a new installation lowers other sound while dictating by default;
    // an existing one keeps the behaviour its user is used to.
    settings.setPlaybackAttenuationPercent(isExistingInstallation ? 0 : 100);
    storedDictation_ = settings;
    write(AppearanceSetting::dictationSettings, settings.encoded());
    return;
  }
  if (const auto stored = readable(AppearanceSetting::dictationSettings, *document, DictationSettings::decoded)) {
    storedDictation_ = stored->clamped();
    return;
  }
  settings.setPlaybackAttenuationPercent(0);
  storedDictation_ = settings;
}

void AppearanceStore::write(AppearanceSetting setting, const std::optional<JSONValue>& document) {
  if (!document) return;
  std::string bytes;
  try {
    bytes = document->serialized();
  } catch (const std::runtime_error&) {
    return;  // not encodable: the value stays in memory only
  }
  storage_->save(setting, bytes);
}

AppearanceStore::ObserverToken AppearanceStore::observeTranslationLanguages(
    std::function<void(const TranslationLanguagesSelection&)> observer) {
  return translationLanguagesObservers_.observe(std::move(observer));
}

AppearanceStore::ObserverToken AppearanceStore::observeTranslationStyle(
    std::function<void(const TranslationStyleSettings&)> observer) {
  return translationStyleObservers_.observe(std::move(observer));
}

AppearanceStore::ObserverToken AppearanceStore::observeTermPreset(
    std::function<void(const std::optional<std::string>&)> observer) {
  return termPresetObservers_.observe(std::move(observer));
}

}  // namespace zandurex
