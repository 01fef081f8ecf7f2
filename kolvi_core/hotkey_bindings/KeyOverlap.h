#pragma once
// When two bound keys collide: the same key, or a modifier set that is part of
// the other key.
#include <optional>
#include <variant>

#include "keys/KeyCombo.h"
#include "keys/TriggerKey.h"

namespace kolvi::hotkey_bindings {

// A trigger key, or an older stored combination that has no trigger-key form.
using BoundKey = std::variant<keys::TriggerKey, keys::KeyCombo>;

// Equal keys, one side of a modifier against either side of it, or two raw
// combinations with the same mask and key code.
bool keys_match(const BoundKey& a, const BoundKey& b);

// Whether the modifier set `set` (held with `setGesture`) overlaps `other`;
// `otherGesture` is nothing for keys the system reserves, whose gesture does
// not matter. A key that is no modifier set overlaps nothing.
bool overlaps(const keys::TriggerKey& set, keys::Gesture setGesture, const BoundKey& other,
              std::optional<keys::Gesture> otherGesture);

}  // namespace kolvi::hotkey_bindings
