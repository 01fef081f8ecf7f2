// The translation languages, hover and style settings of the store, and the
// local model. The three records that hold the translation languages (style,
// appearance, hover) change together through one mutation queue once the
// selection has been prepared.
#include "settings/AppearanceStore.h"
#include "settings/TranslationLanguagesMigrationContext.h"
#include "settings/values/LocalModelKeepTime.h"

namespace zandurex {

namespace {

std::optional<std::string> encodedText(const JSONValue& document) {
  try {
    return document.serialized();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

bool readableStyle(const std::optional<std::string>& stored) {
  if (!stored) return false;
  try {
    return TranslationStyleSettings::decoded(JSONValue::decode(*stored)).has_value();
  } catch (const JSONValue::DecodeError&) {
    return false;
  }
}

}  // namespace

TranslationLanguagesSelection AppearanceStore::translationLanguagesSelection() const {
  return {storedTranslationStyle_, stored_.translationTarget, storedHover_.direction};
}

// ---- The mutation queue

void AppearanceStore::performTranslationLanguageMutation(std::function<void()> mutation) {
  translationLanguageMutations_.push_back(std::move(mutation));
  if (publishingTranslationLanguages_) return;  // runs after the one under way
  publishingTranslationLanguages_ = true;
  struct Publishing {
    bool& flag;
    ~Publishing() { flag = false; }
  } publishing{publishingTranslationLanguages_};
  while (!translationLanguageMutations_.empty()) {
    const auto next = std::move(translationLanguageMutations_.front());
    translationLanguageMutations_.pop_front();
    next();
  }
}

void AppearanceStore::prepareTranslationLanguages(const std::string& interfaceLanguage, bool interfaceDefaults) {
  performTranslationLanguageMutation(
      [this, interfaceLanguage, interfaceDefaults] { runPreparation(interfaceLanguage, interfaceDefaults); });
}

void AppearanceStore::runPreparation(const std::string& interfaceLanguage, bool interfaceDefaults) {
  if (translationLanguagesPrepared_) {
    if (translationLanguagesMigrationPending_) persistTranslationLanguages();
    return;
  }
  const auto slot =
      TranslationLanguagesMigrationSlot::read(storage_->load(AppearanceSetting::translationLanguagesMigrationVersion));
  const auto storedStyle = storage_->load(AppearanceSetting::translationStyleSettings);
  const bool styleReadable = readableStyle(storedStyle);
  translationLanguagesMigrationPending_ = slot.version < TranslationLanguagesMigrationSlot::completedVersion;

  const auto current = translationLanguagesSelection();
  const auto freshLanguage = slot.context ? slot.context->freshInterfaceLanguage : std::nullopt;
  TranslationLanguagesSelection next;
  if (!translationLanguagesMigrationPending_ ||
      (slot.context && slot.context->selectionIsDurable == true && styleReadable)) {
    next = TranslationLanguagesRules::aligned(current);
  } else if (translationLanguagesFreshInstall_) {
    const auto language = freshLanguage.value_or(interfaceLanguage);
    persistPendingFreshTranslationLanguages(language);
    next = TranslationLanguagesRules::apply({TranslationLanguagesAction::Fresh{language}}, current, interfaceDefaults);
  } else if (freshLanguage && !styleReadable) {
    // A fresh seeding that stopped before the style was written: seed again
    // with the language it started with.
    next = TranslationLanguagesRules::apply({TranslationLanguagesAction::Fresh{*freshLanguage}}, current, false);
  } else {
    next = TranslationLanguagesRules::migrated(storedStyle, storage_->load(AppearanceSetting::appearance),
                                               storage_->load(AppearanceSetting::hoverSettings));
  }
  translationLanguagesPrepared_ = true;
  commitTranslationLanguages(next, std::nullopt, std::nullopt);
}

void AppearanceStore::addTranslationLanguage(TranslationTarget language) {
  changeTranslationLanguages({TranslationLanguagesAction::Add{language}});
}

void AppearanceStore::removeTranslationLanguage(TranslationTarget language) {
  changeTranslationLanguages({TranslationLanguagesAction::Remove{language}});
}

void AppearanceStore::changeTranslationLanguages(const TranslationLanguagesAction& action) {
  performTranslationLanguageMutation([this, action] {
    const auto next = TranslationLanguagesRules::apply(action, translationLanguagesSelection(), false);
    commitTranslationLanguages(next, std::nullopt, std::nullopt);
  });
}

void AppearanceStore::updateTranslationLanguages(std::optional<SubtitleAppearance> appearance,
                                                 std::optional<HoverSettings> hover,
                                                 std::optional<TranslationStyleSettings> style) {
  if (appearance) appearance = appearance->clamped();
  if (hover) hover = hover->clamped();
  if (appearance.value_or(stored_) == stored_ && hover.value_or(storedHover_) == storedHover_ &&
      style.value_or(storedTranslationStyle_) == storedTranslationStyle_) {
    return;
  }
  performTranslationLanguageMutation([this, appearance, hover, style] {
    // Parts not given are taken as they are when the mutation runs.
    const auto newAppearance = appearance.value_or(stored_);
    const auto newHover = hover.value_or(storedHover_);
    const TranslationLanguagesSelection selection{style.value_or(storedTranslationStyle_),
                                                  newAppearance.translationTarget, newHover.direction};
    commitTranslationLanguages(TranslationLanguagesRules::aligned(selection), newAppearance, newHover);
  });
}

void AppearanceStore::commitTranslationLanguages(const TranslationLanguagesSelection& selection,
                                                 const std::optional<SubtitleAppearance>& appearance,
                                                 const std::optional<HoverSettings>& hover) {
  const auto oldAppearance = stored_;
  const auto oldHover = storedHover_;
  const auto oldStyle = storedTranslationStyle_;
  const auto oldSelection = translationLanguagesSelection();

  auto newAppearance = appearance.value_or(stored_);
  newAppearance.translationTarget = selection.subtitleTarget;
  auto newHover = hover.value_or(storedHover_);
  newHover.direction = selection.hoverDirection;
  // While the migration is pending every commit retries the writes.
  if (newAppearance == oldAppearance && newHover == oldHover && selection == oldSelection &&
      !translationLanguagesMigrationPending_) {
    return;
  }
  stored_ = newAppearance;
  storedHover_ = newHover;
  storedTranslationStyle_ = selection.style;
  persistTranslationLanguages();

  if (newAppearance != oldAppearance) call(onChange, newAppearance);
  if (oldAppearance.termPresetID != newAppearance.termPresetID ||
      oldAppearance.includesGeneralTerms != newAppearance.includesGeneralTerms) {
    // An earlier callback may have changed the preset again: each observer
    // gets the one stored when it is called.
    termPresetObservers_.notifyEach([this]() -> const std::optional<std::string>& { return stored_.termPresetID; });
  }
  if (newHover != oldHover) call(onHoverSettingsChange, newHover);
  if (selection.style != oldStyle) translationStyleObservers_.notify(selection.style);
  if (selection != oldSelection) translationLanguagesObservers_.notify(selection);
}

// ---- Writing with read-back

bool AppearanceStore::saveConfirmed(AppearanceSetting setting, const std::string& document) {
  storage_->save(setting, document);
  return storage_->load(setting) == document;
}

void AppearanceStore::persistTranslationLanguages() {
  const auto style = encodedText(storedTranslationStyle_.encoded());
  const auto appearance = encodedText(stored_.encoded());
  const auto hover = encodedText(storedHover_.encoded());
  if (!style || !appearance || !hover) return;
  if (!saveConfirmed(AppearanceSetting::translationStyleSettings, *style)) return;
  const bool durable = !translationLanguagesMigrationPending_ || persistDurableTranslationLanguagesContext();
  if (!saveConfirmed(AppearanceSetting::appearance, *appearance)) return;
  if (!saveConfirmed(AppearanceSetting::hoverSettings, *hover)) return;
  if (!translationLanguagesMigrationPending_ || !durable) return;
  const auto completed = JSONValue(TranslationLanguagesMigrationSlot::completedVersion).serialized();
  if (saveConfirmed(AppearanceSetting::translationLanguagesMigrationVersion, completed)) {
    translationLanguagesMigrationPending_ = false;
  }
}

bool AppearanceStore::persistDurableTranslationLanguagesContext() {
  const auto slot = AppearanceSetting::translationLanguagesMigrationVersion;
  const auto context = TranslationLanguagesMigrationSlot::read(storage_->load(slot)).context;
  if (context && context->selectionIsDurable == true) return true;
  const TranslationLanguagesMigrationContext durable{context ? context->freshInterfaceLanguage : std::nullopt, true};
  const auto document = encodedText(durable.encoded());
  if (!document) return false;
  storage_->save(slot, *document);
  const auto readBack = TranslationLanguagesMigrationSlot::read(storage_->load(slot)).context;
  return readBack && readBack->selectionIsDurable == true;
}

void AppearanceStore::persistPendingFreshTranslationLanguages(const std::string& interfaceLanguage) {
  const TranslationLanguagesMigrationContext pending{interfaceLanguage, std::nullopt};
  if (const auto document = encodedText(pending.encoded())) {
    storage_->save(AppearanceSetting::translationLanguagesMigrationVersion, *document);
  }
}

// ---- Style, hover and the settings beside them

void AppearanceStore::setTranslationStyleSettings(const TranslationStyleSettings& style) {
  if (translationLanguagesPrepared_) {
    updateTranslationLanguages(std::nullopt, std::nullopt, style);
    return;
  }
  applyTranslationStyle(style);
}

void AppearanceStore::applyTranslationStyle(const TranslationStyleSettings& style) {
  const auto normalized = style.normalized();
  if (normalized == storedTranslationStyle_) return;
  storedTranslationStyle_ = normalized;
  write(AppearanceSetting::translationStyleSettings, normalized.encoded());
  translationStyleObservers_.notify(normalized);
}

void AppearanceStore::setHoverSettings(const HoverSettings& settings) {
  if (translationLanguagesPrepared_) {
    updateTranslationLanguages(std::nullopt, settings, std::nullopt);
    return;
  }
  const auto clamped = settings.clamped();
  if (clamped == storedHover_) return;
  storedHover_ = clamped;
  write(AppearanceSetting::hoverSettings, clamped.encoded());
  call(onHoverSettingsChange, clamped);
}

void AppearanceStore::mirrorHoverHotkeys(const KeyCombo& comboForToggle, std::optional<HoverModifiers> modifiers) {
  auto settings = storedHover_;
  settings.comboForToggle = comboForToggle;
  if (modifiers) settings.modifiers = *modifiers;
  if (settings == storedHover_) return;
  setHoverSettings(settings);
}

void AppearanceStore::setStylePrompts(const StyleFlavorPrompts& prompts) {
  const auto shortened = prompts.shortened();
  if (shortened == storedStylePrompts_) return;
  storedStylePrompts_ = shortened;
  write(AppearanceSetting::stylePrompts, shortened.encoded());
}

void AppearanceStore::setTranslatorMode(TranslatorMode mode) {
  if (mode == storedTranslatorMode_) return;
  storedTranslatorMode_ = mode;
  write(AppearanceSetting::translatorMode, encoded(mode));
  call(onTranslatorModeChange, mode);
}

void AppearanceStore::setStyleEngineMode(StyleEngineMode mode) {
  if (mode == storedStyleEngineMode_) return;
  storedStyleEngineMode_ = mode;
  write(AppearanceSetting::styleEngineMode, encoded(mode));
  call(onStyleEngineModeChange, mode);
}

void AppearanceStore::setActiveIntelligenceModelID(const std::optional<std::string>& identifier) {
  // The empty identifier is how "none" is stored, so it reads back as none.
  const auto chosen = identifier && !identifier->empty() ? identifier : std::nullopt;
  if (chosen == storedActiveIntelligenceModel_) return;
  storedActiveIntelligenceModel_ = chosen;
  write(AppearanceSetting::activeIntelligenceModel, JSONValue(chosen.value_or("")));
  call(onActiveIntelligenceModelChange, chosen);
}

void AppearanceStore::setLocalModelKeepMinutes(std::int64_t minutes) {
  const auto clamped = LocalModelKeepTime::clamped(minutes);
  if (clamped == storedLocalModelKeepMinutes_) return;
  storedLocalModelKeepMinutes_ = clamped;
  write(AppearanceSetting::localModelKeepMinutes, JSONValue(clamped));
  call(onLocalModelKeepMinutesChange, clamped);
}

}  // namespace zandurex
