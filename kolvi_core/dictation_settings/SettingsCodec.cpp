#include "dictation_settings/SettingsCodec.h"

#include <algorithm>

#include "dictation_settings/HudAppearance.h"
#include "dictation_settings/SettingsRecord.h"
#include "dictation_settings/TriggerStorage.h"
#include "json/Fields.h"

namespace kolvi::dictation_settings {

namespace {

using keys::KeyCombo;

// Absent or null give the fallback; present, the combination must read.
KeyCombo combo_or(const Json& settings, std::string_view key, const KeyCombo& fallback) {
  const Json* value = json::member(settings, key);
  if (value == nullptr || value->is_null()) return fallback;
  const auto combo = KeyCombo::parse(*value);
  if (!combo) throw RequestRefused{};
  return *combo;
}

KeyCombo required_combo(const Json& settings, std::string_view key) {
  const Json* value = json::member(settings, key);
  const auto combo = value != nullptr ? KeyCombo::parse(*value) : std::nullopt;
  if (!combo) throw RequestRefused{};
  return *combo;
}

std::int64_t required_integer(const Json& settings, std::string_view key) {
  const auto field = json::strict_optional<std::int64_t>(settings, key);
  if (!field.has_value()) throw RequestRefused{};
  return field.value;
}

double required_number(const Json& settings, std::string_view key) { return json::require_number(settings, key); }

// A boolean, or nothing for absent and null; another type refuses.
std::optional<bool> optional_boolean(const Json& settings, std::string_view key) {
  const Json* value = json::member(settings, key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (!value->is_boolean()) throw RequestRefused{};
  return value->get<bool>();
}

std::optional<bool> boolean_if_given(const Json& settings, std::string_view key) {
  const Json* value = json::member(settings, key);
  return value != nullptr && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
}

// A sound of the list; absent, null or an unknown name give the fallback,
// another type refuses.
std::string sound_or(const Json& settings, std::string_view key, const std::string& fallback) {
  const auto name = json::optional_string(settings, key);
  if (!name || std::find(kSoundNames.begin(), kSoundNames.end(), *name) == kSoundNames.end()) return fallback;
  return *name;
}

std::int64_t decoded_attenuation(const Json& settings) {
  const auto percent = json::strict_optional<std::int64_t>(settings, "playbackAttenuationPercent").optional();
  if (percent) return std::clamp<std::int64_t>(*percent, 0, 100);
  // Older settings only had a switch that muted playback altogether.
  return json::optional_flag(settings, "mutePlaybackDuringDictation") ? 100 : 0;
}

Json decoded_voice_commands(const Json& settings) {
  auto commands = parse_voice_commands(json::member(settings, "voiceCommands"));
  if (!commands) return default_voice_commands();
  return merge_default_voice_commands(std::move(*commands));
}

}  // namespace

Json settings_default() {
  Fields fields;
  fields.hudAppearance = hud_appearance(Json::object());
  return assemble(fields, Json(nullptr));
}

Json decode(const Json& request) {
  const Json& settings = json::require_object(request);
  Fields fields;
  fields.pasteDelayMilliseconds =
      json::strict_optional<std::int64_t>(settings, "pasteDelayMilliseconds").value_or(kDefaultPasteDelayMilliseconds);
  fields.soundForPlainDictation = sound_or(settings, "soundForPlainDictation", "none");
  fields.stopSoundForPlainDictation = sound_or(settings, "stopSoundForPlainDictation", fields.soundForPlainDictation);
  fields.playbackAttenuationPercent = decoded_attenuation(settings);
  fields.comboForCopyLastDictation = combo_or(settings, "comboForCopyLastDictation", keys::default_copy_last());
  fields.comboForPromptDictation = combo_or(settings, "comboForPromptDictation", keys::default_prompt());
  fields.comboForReportLastDictation = combo_or(settings, "comboForReportLastDictation", keys::default_report_last());
  fields.voiceCommands = decoded_voice_commands(settings);
  fields.vadSilenceForSecretarySeconds = json::strict_optional<double>(settings, "vadSilenceForSecretarySeconds")
                                             .value_or(kDefaultSecretarySilenceSeconds);
  fields.liveText = boolean_if_given(settings, "liveText").value_or(true);
  fields.repairsRecognisedText = optional_boolean(settings, "repairsRecognisedText");
  fields.boostsTermsWhileRecognising = json::optional_flag(settings, "boostsTermsWhileRecognising");
  fields.hudWidth = hud_width(settings);
  fields.hudAppearance = hud_appearance(settings);
  return assemble(fields, settings);
}

Json clamp(const Json& request) {
  const Json& settings = json::require_object(request);
  Fields fields;
  fields.comboForCopyLastDictation = required_combo(settings, "comboForCopyLastDictation");
  fields.comboForPromptDictation = required_combo(settings, "comboForPromptDictation");
  fields.comboForReportLastDictation = combo_or(settings, "comboForReportLastDictation", keys::default_report_last());
  fields.pasteDelayMilliseconds =
      std::clamp<std::int64_t>(required_integer(settings, "pasteDelayMilliseconds"), 0, kMaximumPasteDelayMilliseconds);
  // Sounds outside the list are kept: the screen may know sounds this table does not.
  fields.soundForPlainDictation = json::require_string(settings, "soundForPlainDictation");
  fields.stopSoundForPlainDictation = json::require_string(settings, "stopSoundForPlainDictation");
  fields.playbackAttenuationPercent =
      std::clamp<std::int64_t>(required_integer(settings, "playbackAttenuationPercent"), 0, 100);
  const Json* commands = json::member(settings, "voiceCommands");
  if (commands == nullptr) throw RequestRefused{};
  fields.voiceCommands = *commands;
  fields.vadSilenceForSecretarySeconds =
      std::clamp(required_number(settings, "vadSilenceForSecretarySeconds"), kMinimumSecretarySilenceSeconds,
                 kMaximumSecretarySilenceSeconds);
  fields.liveText = boolean_if_given(settings, "liveText").value_or(true);
  fields.repairsRecognisedText = boolean_if_given(settings, "repairsRecognisedText");
  fields.boostsTermsWhileRecognising = boolean_if_given(settings, "boostsTermsWhileRecognising").value_or(false);
  fields.hudWidth = hud_width(settings);
  fields.hudAppearance = hud_appearance(settings);
  return assemble(fields, settings);
}

Json encode(const Json& request) {
  Json stored = json::require_object(request);
  stored["hudLevelStyle"] = hud_level_style(json::member(request, "hudLevelStyle"));
  stored["hudDraftPresentation"] = hud_draft_presentation(json::member(request, "hudDraftPresentation"));
  const auto triggers = trigger_storage::read(request);
  if (!triggers) throw RequestRefused{};
  stored["triggers"] = triggers->to_json();
  stored.update(triggers->legacy_combos());
  // The table above replaces these older switches for good.
  for (const auto* key : {"spaceHoldLegacy", "spaceTapHoldLegacy", "bareKeyForPlainDictation", "triggerConflicts"}) {
    stored.erase(key);
  }
  return stored;
}

}  // namespace kolvi::dictation_settings
