#pragma once

#include <cstdint>

namespace zandurex {

// The modifier-key mask that arms hover translation; also the modifiers of a
// key combination.
struct HoverModifiers {
  static constexpr std::int64_t command = 1;
  static constexpr std::int64_t option = 2;
  static constexpr std::int64_t control = 4;
  static constexpr std::int64_t shift = 8;
  static constexpr std::int64_t function = 16;

  std::int64_t rawValue = 0;

  friend bool operator==(const HoverModifiers&, const HoverModifiers&) = default;
};

}  // namespace zandurex
