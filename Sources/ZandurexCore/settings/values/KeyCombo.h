#pragma once

#include <cstdint>
#include <optional>

#include "bridge/JSONValue.h"
#include "settings/values/HoverModifiers.h"

namespace zandurex {

// A key combination: an optional key (macOS virtual key code) and modifiers.
struct KeyCombo {
  std::optional<std::uint32_t> keyCode;
  HoverModifiers modifiers;

  // {"keyCode": code (optional, null counts as none), "modifiers": mask};
  // nothing when the mask is missing or either member has another type.
  static std::optional<KeyCombo> decoded(const JSONValue& value);
  // Writes "keyCode" only when a key is set.
  JSONValue encoded() const;

  friend bool operator==(const KeyCombo&, const KeyCombo&) = default;
};

}  // namespace zandurex
