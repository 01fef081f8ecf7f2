#pragma once

#include <optional>

#include "bridge/JSONValue.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

// A translation direction.
struct Direction {
  TranslationTarget from = TranslationTarget::en;
  TranslationTarget to = TranslationTarget::ru;

  // {"from": code, "to": code}; nothing unless both ends are translation
  // languages. Other members are ignored.
  static std::optional<Direction> decoded(const JSONValue& value);
  JSONValue encoded() const;

  friend bool operator==(const Direction&, const Direction&) = default;
};

}  // namespace zandurex
