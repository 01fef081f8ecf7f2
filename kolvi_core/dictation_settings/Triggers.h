#pragma once
// The dictation trigger table: four rows (push-to-talk and hands-free, each
// plain and translated), the send trigger and the tap gap. Rows 1 and 3 are
// partners, as are rows 2 and 4.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "json/Json.h"
#include "keys/KeyCombo.h"
#include "keys/TriggerKey.h"

namespace kolvi::dictation_settings {

inline constexpr std::size_t kRowCount = 4;
inline constexpr std::array<std::string_view, kRowCount> kRowNames = {"pushToTalk", "pushToTalkTranslated",
                                                                      "handsFree", "handsFreeTranslated"};

inline constexpr std::int64_t kDefaultTapGapMs = 300;
inline constexpr std::int64_t kDefaultSendWindowMs = 3000;
inline constexpr std::int64_t kDefaultSendDoubleGapMs = 400;
inline constexpr std::int64_t kMaximumRowMs = 1500;
inline constexpr std::int64_t kRowMsStep = 50;

inline constexpr bool is_hands_free_row(std::size_t row) { return row >= 2; }
inline constexpr std::size_t partner_of(std::size_t row) { return row ^ 2U; }

struct TriggerRow {
  std::optional<keys::TriggerKey> key;  // nothing: the row is switched off
  std::int64_t ms = 0;
  keys::Gesture gesture = keys::Gesture::Hold;
};

struct SendTrigger {
  keys::TriggerKey key;
  std::int64_t windowMs = kDefaultSendWindowMs;
  std::int64_t doubleGapMs = kDefaultSendDoubleGapMs;
};

using ExplicitTimes = std::array<std::optional<double>, kRowCount>;

struct Triggers {
  std::array<TriggerRow, kRowCount> rows;
  std::optional<SendTrigger> send;
  std::int64_t tapGapMs = kDefaultTapGapMs;

  // From the stored combinations of push-to-talk, translated push-to-talk,
  // hands-free and translated hands-free, with the default send trigger.
  static Triggers from_legacy(const std::array<keys::KeyCombo, kRowCount>& combos);
  // Fills in every row's time from its key, gesture and the explicit times.
  void apply_ms(const ExplicitTimes& explicitMs);
  Json to_json() const;
  // The four row combinations older readers still expect, by member name.
  Json legacy_combos() const;
};

keys::TriggerKey bare_space();

// A time given in milliseconds, clamped to 0..1500 and rounded to the 50 ms step
// (halves away from zero).
std::int64_t snap_row_ms(double ms);

}  // namespace kolvi::dictation_settings
