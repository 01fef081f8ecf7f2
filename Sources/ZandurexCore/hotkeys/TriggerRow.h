#pragma once

#include <cstdint>
#include <optional>

#include "triggers/TriggerTypes.h"

namespace zandurex {

// How one dictation method or application hotkey is triggered: a key (none:
// unbound), a gesture and its time in milliseconds (hold time for hold and
// tapHold, the longest tap for tap).
struct TriggerRow {
  std::optional<TriggerKeyID> key;
  TriggerGesture gesture = TriggerGesture::tap;
  std::int64_t ms = 0;

  // {"key": trigger key or null, "gesture", "ms"}; a missing "key" reads as none.
  JSONValue encoded() const;
  // Throws TriggerKeyID::DecodeError naming the member.
  static TriggerRow decoded(const JSONValue& value);

  friend bool operator==(const TriggerRow&, const TriggerRow&) = default;
};

}  // namespace zandurex
