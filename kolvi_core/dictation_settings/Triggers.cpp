#include "dictation_settings/Triggers.h"

#include <algorithm>
#include <cmath>

#include "keys/KeyCodes.h"

namespace kolvi::dictation_settings {

namespace {

using keys::Gesture;
using keys::TriggerKey;

constexpr std::int64_t kModifierRowMs = 300;
constexpr std::int64_t kSpaceRowMs = 250;
constexpr std::int64_t kFunctionKeyRowMs = 300;
constexpr std::int64_t kComboWithPartnerMs = 500;
constexpr std::int64_t kTapRowMs = 250;
constexpr std::int64_t kTapHoldRowMs = 300;
// The older "space tap-hold" setting kept 180 ms, between two steps.
constexpr double kLegacySpaceTapHoldMs = 180;

std::int64_t base_ms(const std::array<TriggerRow, kRowCount>& rows, std::size_t row) {
  const auto& key = rows[row].key;
  if (!key) return 0;
  if (const auto* bare = key->as<keys::BareKey>()) {
    if (bare->keyCode == keys::kSpaceKeyCode) return kSpaceRowMs;
    return keys::is_function_key(bare->keyCode) ? kFunctionKeyRowMs : 0;
  }
  if (key->as<keys::ComboKey>() != nullptr) {
    const auto& partner = rows[partner_of(row)].key;
    return partner && *partner == *key ? kComboWithPartnerMs : 0;
  }
  return kModifierRowMs;
}

Json row_json(const TriggerRow& row) {
  Json object = Json::object();
  object["key"] = row.key ? row.key->to_json() : Json(nullptr);
  object["gesture"] = keys::name(row.gesture);
  object["ms"] = row.ms;
  return object;
}

}  // namespace

TriggerKey bare_space() { return TriggerKey{keys::BareKey{keys::kSpaceKeyCode}}; }

std::int64_t snap_row_ms(double ms) {
  const double clamped = std::clamp(ms, 0.0, static_cast<double>(kMaximumRowMs));
  return static_cast<std::int64_t>(std::round(clamped / kRowMsStep)) * kRowMsStep;
}

Triggers Triggers::from_legacy(const std::array<keys::KeyCombo, kRowCount>& combos) {
  Triggers table;
  for (std::size_t row = 0; row < kRowCount; ++row) {
    table.rows[row].key = TriggerKey::from_legacy(combos[row]);
    table.rows[row].gesture = is_hands_free_row(row) ? Gesture::Tap : Gesture::Hold;
  }
  table.send = SendTrigger{bare_space()};
  table.apply_ms({});
  return table;
}

void Triggers::apply_ms(const ExplicitTimes& explicitMs) {
  for (std::size_t row = 0; row < kRowCount; ++row) {
    auto& current = rows[row];
    if (!explicitMs[row]) {
      current.ms = base_ms(rows, row);
    } else if (is_hands_free_row(row) && *explicitMs[row] == kLegacySpaceTapHoldMs &&
               current.gesture == Gesture::TapHold && current.key == bare_space()) {
      current.ms = static_cast<std::int64_t>(kLegacySpaceTapHoldMs);
    } else {
      current.ms = snap_row_ms(*explicitMs[row]);
    }
  }
  // A tap row without its own time follows the hold row on the same key, so a
  // tap is never judged longer than that key's hold.
  for (std::size_t row = 0; row < kRowCount; ++row) {
    auto& current = rows[row];
    if (explicitMs[row] || current.gesture == Gesture::Hold) continue;
    current.ms = current.gesture == Gesture::Tap ? kTapRowMs : kTapHoldRowMs;
    if (!current.key) continue;
    for (std::size_t other = 0; other < kRowCount; ++other) {
      const auto& hold = rows[other];
      if (other != row && hold.gesture == Gesture::Hold && hold.key && *hold.key == *current.key) {
        current.ms = hold.ms;
        break;
      }
    }
  }
}

Json Triggers::to_json() const {
  Json object = Json::object();
  for (std::size_t row = 0; row < kRowCount; ++row) object[kRowNames[row]] = row_json(rows[row]);
  if (send) {
    object["send"] = Json{{"key", send->key.to_json()}, {"windowMs", send->windowMs}, {"doubleGapMs", send->doubleGapMs}};
  } else {
    object["send"] = nullptr;
  }
  object["tapGapMs"] = tapGapMs;
  return object;
}

Json Triggers::legacy_combos() const {
  constexpr std::array<std::string_view, kRowCount> kMembers = {
      "comboForHoldPlainDictation", "comboForHoldTranslatedDictation", "comboForPlainDictation",
      "comboForTranslatedDictation"};
  Json object = Json::object();
  for (std::size_t row = 0; row < kRowCount; ++row) {
    const auto& key = rows[row].key;
    auto combo = key ? key->to_legacy() : std::nullopt;
    // Older readers took a bare Space on a hands-free row for "not set".
    if (is_hands_free_row(row) && key == bare_space()) combo.reset();
    object[kMembers[row]] = combo.value_or(keys::KeyCombo::empty()).to_json();
  }
  return object;
}

}  // namespace kolvi::dictation_settings
