#pragma once

#include <cstdint>
#include <optional>

#include "bridge/JSONValue.h"
#include "settings/values/Direction.h"
#include "settings/values/HoverModifiers.h"
#include "settings/values/KeyCombo.h"

namespace zandurex {

// Hover translation: held modifiers arm it, the pointer rests for
// `settleMilliseconds`, the text under it is translated along `direction`.
struct HoverSettings {
  bool isEnabled = true;
  HoverModifiers modifiers{HoverModifiers::command | HoverModifiers::option};
  std::int64_t settleMilliseconds = 250;
  bool autoPronounceWords = false;
  KeyCombo comboForToggle;
  Direction direction;
  bool improveTranslationWithAI = false;

  static HoverSettings defaults();

  // Reads a stored record of any age; a missing member takes its default,
  // except that a record without "isEnabled" reads as switched off. Nothing
  // when the value is no object or a member has another type (integers must
  // be whole numbers; the direction needs two translation languages).
  static std::optional<HoverSettings> decoded(const JSONValue& value);
  JSONValue encoded() const;

  // Settle time limited to 0…2000 ms; no modifiers at all becomes the default
  // command and option.
  HoverSettings clamped() const;

  friend bool operator==(const HoverSettings&, const HoverSettings&) = default;
};

}  // namespace zandurex
