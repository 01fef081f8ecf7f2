#include "settings/UserDefaultsStorage.h"

#include <string>

#include "logging/SystemLog.h"
#include "settings/LegacyTriggerMigration.h"

namespace zandurex {

namespace {

std::optional<JSONValue> parsed(AppearanceSetting setting, std::string_view document) {
  try {
    return JSONValue::decode(document);
  } catch (const JSONValue::DecodeError&) {
    std::string line = "настройки: документ для ";
    line += userDefaultsKey(setting);
    line += " не JSON";
    SystemLog::write("settings", LogLevel::error, line);
    return std::nullopt;
  }
}

}  // namespace

UserDefaultsStorage::UserDefaultsStorage(std::shared_ptr<UserDefaults> defaults) : defaults_(std::move(defaults)) {}

std::optional<std::string> UserDefaultsStorage::load(AppearanceSetting setting) {
  if (setting == AppearanceSetting::dictationSettings) return loadDictationSettings();
  const auto value = defaults_->value(userDefaultsKey(setting));
  if (!value) return std::nullopt;
  return value->serialized();
}

void UserDefaultsStorage::save(AppearanceSetting setting, std::string_view document) {
  if (const auto value = parsed(setting, document)) defaults_->setValue(userDefaultsKey(setting), *value);
}

void UserDefaultsStorage::keepUnreadable(AppearanceSetting setting, std::string_view document) {
  if (const auto value = parsed(setting, document)) defaults_->keepAside(userDefaultsKey(setting), *value);
}

std::optional<std::string> UserDefaultsStorage::loadDictationSettings() {
  const auto key = userDefaultsKey(AppearanceSetting::dictationSettings);
  const auto value = defaults_->value(key);
  if (!value) return std::nullopt;
  auto stored = value->serialized();
  const LegacyTriggerMigration::Flags flags{legacyFlag("spaceVoice"), legacyFlag("spaceSecretary")};
  if (!flags.spaceVoice && !flags.spaceSecretary) return stored;
  auto migrated = LegacyTriggerMigration::migrated(stored, flags);
  if (!migrated) return stored;
  save(AppearanceSetting::dictationSettings, *migrated);
  return migrated;
}

bool UserDefaultsStorage::legacyFlag(std::string_view key) const {
  const auto value = defaults_->value(key);
  return value && value->boolean().value_or(false);
}

}  // namespace zandurex
