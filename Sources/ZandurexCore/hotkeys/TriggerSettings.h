#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "hotkeys/TriggerMethod.h"
#include "hotkeys/TriggerRow.h"

namespace zandurex {

// The dictation trigger rows, the gap between taps and the optional send
// trigger. Bounds, defaults and key-code lists are the core's, fetched once
// per process on first use.
struct TriggerSettings {
  struct Bounds {
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool contains(std::int64_t ms) const { return ms >= min && ms <= max; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
  };

  struct Timing {
    Bounds row;
    Bounds tapGap;
    Bounds sendWindow;
    Bounds sendDoubleGap;
    std::int64_t defaultTapGapMs = 0;
    std::int64_t defaultSendWindowMs = 0;
    std::int64_t defaultSendDoubleGapMs = 0;
    // The shortest hold of a row on a single modifier key.
    std::int64_t modifierHoldMs = 0;
    std::int64_t step = 0;  // increment of time controls
    friend bool operator==(const Timing&, const Timing&) = default;
  };

  std::map<TriggerMethod, TriggerRow> rows;
  std::int64_t tapGapMs = 0;
  std::optional<TriggerSend> send;

  static const Timing& timing();
  // Codes that may be a trigger key without modifiers.
  static const std::set<std::uint32_t>& bareKeyCodes();
  // F1 to F20 in order: index + 1 is the F number.
  static const std::vector<std::uint32_t>& functionKeyCodes();

  // {"tapGapMs", "send": object or null, one member per row in method order}.
  JSONValue encoded() const;
  // Missing or null "tapGapMs" reads as the default, missing or null rows and
  // send as none. Throws TriggerKeyID::DecodeError for anything present but
  // unreadable.
  static TriggerSettings decoded(const JSONValue& value);

  friend bool operator==(const TriggerSettings&, const TriggerSettings&) = default;
};

}  // namespace zandurex
