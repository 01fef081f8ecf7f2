#include "dictation_settings/TriggerChecks.h"

namespace kolvi::dictation_settings {

namespace {

using keys::Gesture;

// Below this a hold cannot be told from a tap on the same key.
constexpr std::int64_t kMinimumSharedHoldMs = 150;

bool share_key(const TriggerRow& a, const TriggerRow& b) { return a.key && b.key && keys::same_key(*a.key, *b.key); }

}  // namespace

Json trigger_conflicts(const Triggers& table) {
  Json findings = Json::array();
  const auto& rows = table.rows;
  for (std::size_t index = 0; index < kRowCount; ++index) {
    const auto& row = rows[index];
    if (!row.key) continue;
    const auto rowName = kRowNames[index];

    if (keys::is_forbidden_bare_key(*row.key)) findings.push_back(Json{{"kind", "invalidBareKey"}, {"row", rowName}});

    if (row.gesture == Gesture::Hold && row.ms < kMinimumSharedHoldMs) {
      for (std::size_t other = 0; other < kRowCount; ++other) {
        if (other != index && share_key(row, rows[other]) && rows[other].gesture != Gesture::Hold) {
          findings.push_back(
              Json{{"kind", "holdMsBelowMinimum"}, {"row", rowName}, {"minimumMs", kMinimumSharedHoldMs}});
          break;
        }
      }
    }

    for (std::size_t other = 0; other < kRowCount; ++other) {
      const auto& otherRow = rows[other];
      if (other == index || !share_key(row, otherRow)) continue;
      if (other > index && otherRow.gesture == row.gesture) {
        findings.push_back(Json{{"kind", "duplicateKeyGesturePair"}, {"rows", {rowName, kRowNames[other]}}});
      }
      if (row.gesture == Gesture::Tap && otherRow.gesture == Gesture::Hold && otherRow.ms < row.ms) {
        findings.push_back(Json{{"kind", "tapMsExceedsHold"}, {"row", rowName}, {"holdRow", kRowNames[other]}});
      }
    }
  }
  if (table.send && keys::is_forbidden_bare_key(table.send->key)) findings.push_back(Json{{"kind", "invalidSendBareKey"}});
  return findings;
}

}  // namespace kolvi::dictation_settings
