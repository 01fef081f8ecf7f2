#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "bridge/JSONValue.h"

namespace zandurex {

// The instructions for the `prompt`, `friendly` and `professional` style
// presets.
struct StyleFlavorPrompts {
  // The longest instruction kept, in user-perceived characters.
  static constexpr std::size_t maximumLength = 600;

  std::string prompt;
  std::string friendly;
  std::string professional;

  // The built-in instructions.
  static StyleFlavorPrompts defaults();

  // {"prompt", "friendly", "professional"}, all three strings; nothing
  // otherwise.
  static std::optional<StyleFlavorPrompts> decoded(const JSONValue& value);
  JSONValue encoded() const;

  // Each text cut to its first `maximumLength` grapheme clusters.
  StyleFlavorPrompts shortened() const;

  friend bool operator==(const StyleFlavorPrompts&, const StyleFlavorPrompts&) = default;
};

}  // namespace zandurex
