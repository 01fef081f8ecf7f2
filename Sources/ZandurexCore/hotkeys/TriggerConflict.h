#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/JSONValue.h"
#include "hotkeys/TriggerMethod.h"

namespace zandurex {

// One problem the core reports for the trigger rows and the send trigger.
struct TriggerConflict {
  enum class Kind { duplicateKeyGesturePair, holdMsBelowMinimum, invalidBareKey, tapMsExceedsHold, invalidSendBareKey, unknown };

  Kind kind = Kind::unknown;
  std::vector<TriggerMethod> rows;  // duplicateKeyGesturePair: in the reported order
  TriggerMethod row{};              // holdMsBelowMinimum, invalidBareKey, tapMsExceedsHold
  TriggerMethod holdRow{};          // tapMsExceedsHold
  std::int64_t minimumMs = 0;       // holdMsBelowMinimum
  std::string unknownKind;          // unknown: the kind text as read

  static TriggerConflict duplicateKeyGesturePair(std::vector<TriggerMethod> rows);
  static TriggerConflict holdMsBelowMinimum(TriggerMethod row, std::int64_t minimumMs);
  static TriggerConflict invalidBareKey(TriggerMethod row);
  static TriggerConflict tapMsExceedsHold(TriggerMethod row, TriggerMethod holdRow);
  static TriggerConflict invalidSendBareKey();
  static TriggerConflict unknown(std::string kind);

  // Never fails: anything unreadable becomes `unknown` with the kind text read
  // ("unknown" when there was none).
  static TriggerConflict decoded(const JSONValue& value);

  friend bool operator==(const TriggerConflict&, const TriggerConflict&) = default;
};

}  // namespace zandurex
