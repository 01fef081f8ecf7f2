#include "App/AppLegacyHotkeyHomes.h"

#include "hotkeys/SystemGesturePreferences.h"

namespace zandurex {

namespace {

constexpr const char* copyLastKey = "comboForCopyLastDictation";
constexpr const char* reportLastKey = "comboForReportLastDictation";

KeyCombo storedCombo(const DictationSettings& settings, const char* key) {
  const auto member = settings.record().member(key);
  if (!member) return {};
  return KeyCombo::decoded(*member).value_or(KeyCombo{});
}

}  // namespace

HotkeyBindings::Legacy AppLegacyHotkeyHomes::legacyHotkeys() const {
  const auto& dictation = appearance_.dictationSettings();
  const auto& hover = appearance_.hoverSettings();
  HotkeyBindings::Legacy legacy;
  legacy.comboForCopyLastDictation = storedCombo(dictation, copyLastKey);
  legacy.comboForReportLastDictation = storedCombo(dictation, reportLastKey);
  legacy.startStopCombo = appearance_.startStopCombo();
  legacy.comboForToggle = hover.comboForToggle;
  legacy.modifiers = hover.modifiers;
  return legacy;
}

HotkeyBindings::ConflictInput AppLegacyHotkeyHomes::hotkeyConflictInput() const {
  HotkeyBindings::ConflictInput input;
  input.triggers = appearance_.dictationSettings().record().member("triggers");
  input.context = SystemGesturePreferences::current(accessibility_);
  return input;
}

void AppLegacyHotkeyHomes::mirrorHotkeys(const HotkeyBindings::Legacy& legacy) {
  // The settings keep their record in the core's form; the two combinations
  // are replaced in it and the record read back through the codec.
  nlohmann::json record = appearance_.dictationSettings().record().json();
  if (record.is_object()) {
    record[copyLastKey] = legacy.comboForCopyLastDictation.encoded().json();
    record[reportLastKey] = legacy.comboForReportLastDictation.encoded().json();
    if (const auto settings = DictationSettings::decoded(JSONValue(std::move(record))))
      appearance_.setDictationSettings(*settings);
  }
  appearance_.setStartStopCombo(legacy.startStopCombo);
  appearance_.mirrorHoverHotkeys(legacy.comboForToggle, legacy.modifiers);
}

}  // namespace zandurex
