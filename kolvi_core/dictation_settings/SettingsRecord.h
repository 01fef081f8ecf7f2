#pragma once
// The dictation settings record and the one builder of every settings answer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictation_settings/VoiceCommands.h"
#include "json/Json.h"
#include "keys/DefaultCombos.h"
#include "keys/KeyCombo.h"

namespace kolvi::dictation_settings {

// "none" means no sound; the settings screen offers them in this order.
inline constexpr std::array<std::string_view, 15> kSoundNames = {
    "none", "tink", "blow", "pop", "glass", "funk", "hero", "frog", "basso", "bottle", "purr", "ping", "submarine",
    "sosumi", "morse"};

inline constexpr std::int64_t kDefaultPasteDelayMilliseconds = 60;
inline constexpr std::int64_t kMaximumPasteDelayMilliseconds = 1000;
inline constexpr double kVadSilenceThresholdSeconds = 0.5;
inline constexpr double kDefaultSecretarySilenceSeconds = 0.25;
inline constexpr double kMinimumSecretarySilenceSeconds = 0.2;
inline constexpr double kMaximumSecretarySilenceSeconds = 3.0;
inline constexpr double kMaximumHudWidth = 900;

// Factory defaults; the HUD appearance is filled in by whoever builds a record.
struct Fields {
  std::int64_t pasteDelayMilliseconds = kDefaultPasteDelayMilliseconds;
  std::string soundForPlainDictation = "tink";
  std::string stopSoundForPlainDictation = "pop";
  std::int64_t playbackAttenuationPercent = 75;
  keys::KeyCombo comboForCopyLastDictation = keys::default_copy_last();
  keys::KeyCombo comboForPromptDictation = keys::default_prompt();
  keys::KeyCombo comboForReportLastDictation = keys::default_report_last();
  Json voiceCommands = default_voice_commands();
  double vadSilenceForSecretarySeconds = kDefaultSecretarySilenceSeconds;
  bool liveText = true;
  double hudWidth = 0;
  Json hudAppearance = Json::object();
  std::optional<bool> repairsRecognisedText;
  bool boostsTermsWhileRecognising = false;
};

// The answer for a filled record, with the trigger table read from `source`
// and its conflicts; refuses the request when the table cannot be read.
Json assemble(const Fields& fields, const Json& source);

// A finite number clamped to 0..900; anything else 0.
double hud_width(const Json& settings);

}  // namespace kolvi::dictation_settings
