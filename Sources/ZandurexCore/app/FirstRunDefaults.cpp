#include "app/FirstRunDefaults.h"

#include <string>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

constexpr const char* sourceLanguagesKey = "sourceLanguages";

struct FirstRunConstants {
  std::string termPresetID;
};
ZANDUREX_JSON_RECORD(FirstRunConstants, termPresetID)

std::string presetForHomeLanguages() {
  char* answer = kolvi_first_run_defaults();
  if (!answer) throw CoreBridge::Failure();
  const std::string text(answer);
  kolvi_string_free(answer);
  return CoreBridge::decode<FirstRunConstants>(text).termPresetID;
}

}  // namespace

void FirstRunDefaults::seedTranslationTargets(AppearanceStore& store, AppLanguage interfaceLanguage) {
  store.prepareTranslationLanguages(std::string(interfaceLanguage.rawValue()),
                                    !interfaceLanguage.usesLegacyFirstRunDefaults());
}

std::vector<TranslationTarget> FirstRunDefaults::defaultSourceLanguages(const std::vector<TranslationTarget>& current,
                                                                        AppLanguage interfaceLanguage) {
  if (interfaceLanguage.usesLegacyFirstRunDefaults()) return current;
  const auto own = translationTarget(interfaceLanguage.rawValue());
  if (!own) return current;
  return {TranslationTarget::en, *own};
}

std::vector<TranslationTarget> FirstRunDefaults::sourceLanguages(const SubtitleAppearance& appearance) {
  std::vector<TranslationTarget> languages;
  const auto stored = appearance.otherMembers.find(sourceLanguagesKey);
  if (stored == appearance.otherMembers.end()) return languages;
  for (const auto& element : stored->second.array().value_or(JSONValue::Array{})) {
    if (const auto code = element.string()) {
      if (const auto target = translationTarget(*code)) languages.push_back(*target);
    }
  }
  return languages;
}

void FirstRunDefaults::seedSourceLanguages(AppearanceStore& store, AppLanguage interfaceLanguage) {
  if (!store.appearanceWasMissing()) return;
  auto appearance = store.appearance();
  JSONValue::Array codes;
  for (const auto target : defaultSourceLanguages(sourceLanguages(appearance), interfaceLanguage)) {
    codes.emplace_back(std::string(code(target)));
  }
  appearance.otherMembers[sourceLanguagesKey] = JSONValue(codes);
  store.setAppearance(appearance);
}

void FirstRunDefaults::seedTermPreset(AppearanceStore& store, AppLanguage interfaceLanguage) {
  if (!store.appearanceWasMissing() || store.appearance().termPresetID ||
      !interfaceLanguage.usesLegacyFirstRunDefaults()) {
    return;
  }
  auto appearance = store.appearance();
  appearance.termPresetID = presetForHomeLanguages();
  store.setAppearance(appearance);
}

}  // namespace zandurex
