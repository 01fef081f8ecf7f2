#pragma once

#include <cstdint>
#include <optional>

#include "settings/values/KeyCombo.h"
#include "triggers/TriggerKeyID.h"

namespace zandurex {

// The function keys of the trigger settings and the system hot key a trigger
// key can be registered as.
class TriggerFunctionKeys {
 public:
  TriggerFunctionKeys() = delete;

  static bool contains(std::uint32_t keyCode);
  // Combinations with a key and without fn, and function keys alone; nothing
  // for modifiers, other bare keys and a modified Caps Lock.
  static std::optional<KeyCombo> carbonCombo(const TriggerKeyID& key);
};

}  // namespace zandurex
