#pragma once
// A key pressed with modifiers, in the form shortcuts are registered and older
// settings stored it: {"keyCode": integer (optional), "modifiers": mask}.
// Mask bits beyond the five known ones are carried through unchanged.
#include <cstdint>
#include <optional>

#include "json/Json.h"

namespace kolvi::keys {

struct KeyCombo {
  std::optional<std::int64_t> keyCode;
  std::int64_t modifiers = 0;

  // Nothing unless an object with an integer "modifiers" and a "keyCode" that
  // is absent, null or an integer (both signed 64-bit); other members ignored.
  static std::optional<KeyCombo> parse(const Json& value);
  // The "not set" combination: no key code, mask 0.
  static KeyCombo empty() { return {}; }
  Json to_json() const;

  bool operator==(const KeyCombo&) const = default;
};

}  // namespace kolvi::keys
