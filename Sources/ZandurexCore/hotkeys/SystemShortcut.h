#pragma once

#include <cstdint>
#include <vector>

#include "settings/values/KeyCombo.h"

namespace zandurex {

// One shortcut of the desktop itself, with its modifiers as the system
// reports them.
struct SystemShortcut {
  static constexpr std::uint32_t shiftBit = 0x20000;
  static constexpr std::uint32_t controlBit = 0x40000;
  static constexpr std::uint32_t optionBit = 0x80000;
  static constexpr std::uint32_t commandBit = 0x100000;
  static constexpr std::uint32_t functionBit = 0x800000;
  static constexpr std::uint32_t comparedBits = shiftBit | controlBit | optionBit | commandBit | functionBit;

  std::int64_t id = 0;
  std::uint32_t keyCode = 0;
  std::uint32_t modifierMask = 0;
  bool isEnabled = false;

  // A combination's modifiers in the system's bits.
  static std::uint32_t systemModifierMask(const KeyCombo& combo);
  // The enabled shortcuts on the same key with the same compared modifier
  // bits, in input order; none for a combination without key.
  static std::vector<SystemShortcut> conflicts(const KeyCombo& combo, const std::vector<SystemShortcut>& shortcuts);

  friend bool operator==(const SystemShortcut&, const SystemShortcut&) = default;
};

}  // namespace zandurex
