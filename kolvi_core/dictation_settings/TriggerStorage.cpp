#include "dictation_settings/TriggerStorage.h"

#include <algorithm>

#include "json/Fields.h"

namespace kolvi::dictation_settings::trigger_storage {

namespace {

using keys::Gesture;
using keys::KeyCombo;
using keys::TriggerKey;

constexpr KeyCombo kOptionSpace{49, 2};
constexpr KeyCombo kOptionControlSpace{49, 6};
constexpr std::int64_t kLegacySpaceHoldMs = 250;
constexpr std::int64_t kLegacySpaceTapHoldMs = 180;

// A clamped integer member; the fallback for anything but an integer.
std::int64_t clamped_integer(const Json& object, std::string_view key, std::int64_t low, std::int64_t high,
                             std::int64_t fallback) {
  const auto field = json::strict_optional<std::int64_t>(object, key);
  return field.has_value() ? std::clamp(field.value, low, high) : fallback;
}

std::optional<SendTrigger> read_send(const Json& send) {
  const Json* keyMember = json::member(send, "key");
  const auto key = keyMember != nullptr ? TriggerKey::read(*keyMember) : std::nullopt;
  if (!key) return std::nullopt;
  return SendTrigger{*key, clamped_integer(send, "windowMs", 1000, 10000, kDefaultSendWindowMs),
                     clamped_integer(send, "doubleGapMs", 200, 800, kDefaultSendDoubleGapMs)};
}

Triggers read_current(const Json& stored) {
  auto table = Triggers::from_legacy({kOptionSpace, kOptionControlSpace, kOptionSpace, kOptionControlSpace});
  table.tapGapMs = clamped_integer(stored, "tapGapMs", 150, 600, kDefaultTapGapMs);
  if (const Json* send = json::member(stored, "send")) table.send = read_send(*send);

  ExplicitTimes explicitMs;
  for (std::size_t index = 0; index < kRowCount; ++index) {
    const Json* row = json::member(stored, kRowNames[index]);
    if (row == nullptr || !row->is_object()) continue;
    auto& target = table.rows[index];
    if (const Json* key = json::member(*row, "key")) {
      if (key->is_null()) {
        target.key.reset();
      } else if (auto read = TriggerKey::read(*key)) {
        target.key = std::move(read);
      }
    }
    if (const Json* gesture = json::member(*row, "gesture")) {
      if (const auto read = keys::gesture_named(*gesture)) target.gesture = *read;
    }
    if (const Json* ms = json::member(*row, "ms"); ms != nullptr && ms->is_number()) explicitMs[index] = ms->get<double>();
  }
  table.apply_ms(explicitMs);
  return table;
}

// Outer nothing: the member is present but does not read (the whole read
// fails). Inner nothing: absent or null, the caller's default applies.
std::optional<std::optional<KeyCombo>> combo_member(const Json& settings, std::string_view key) {
  const Json* value = json::member(settings, key);
  if (value == nullptr || value->is_null()) return std::optional<KeyCombo>{};
  const auto combo = KeyCombo::parse(*value);
  if (!combo) return std::nullopt;
  return combo;
}

std::optional<Triggers> read_older(const Json& settings) {
  const auto plain = combo_member(settings, "comboForPlainDictation");
  const auto translated = combo_member(settings, "comboForTranslatedDictation");
  const auto holdTranslated = combo_member(settings, "comboForHoldTranslatedDictation");
  // A stored hold combination, even null ("same as plain"), wins over the
  // older bare-key setting, which is read only in its absence.
  const bool holdPlainStored = json::member(settings, "comboForHoldPlainDictation") != nullptr;
  const auto holdPlain =
      combo_member(settings, holdPlainStored ? "comboForHoldPlainDictation" : "bareKeyForPlainDictation");
  if (!plain || !translated || !holdTranslated || !holdPlain) return std::nullopt;

  const KeyCombo plainCombo = plain->value_or(kOptionSpace);
  const KeyCombo translatedCombo = translated->value_or(kOptionControlSpace);
  auto table = Triggers::from_legacy(
      {holdPlain->value_or(plainCombo), holdTranslated->value_or(translatedCombo), plainCombo, translatedCombo});
  // Applied after the times were filled in, so the other rows keep theirs.
  if (json::lenient_flag(settings, "spaceHoldLegacy")) {
    table.rows[0] = TriggerRow{bare_space(), kLegacySpaceHoldMs, Gesture::Hold};
  }
  if (json::lenient_flag(settings, "spaceTapHoldLegacy")) {
    table.rows[2] = TriggerRow{bare_space(), kLegacySpaceTapHoldMs, Gesture::TapHold};
  }
  return table;
}

}  // namespace

std::optional<Triggers> read(const Json& settings) {
  const Json* triggers = json::member(settings, "triggers");
  if (triggers != nullptr && !triggers->is_null()) return read_current(*triggers);
  return read_older(settings);
}

}  // namespace kolvi::dictation_settings::trigger_storage
