#pragma once

#include <cstdint>
#include <optional>

#include "triggers/TriggerKeyID.h"

namespace zandurex {

// Modifier state as one flag word: a bit per modifier group, the Caps Lock
// state and a side bit per physical modifier key. The one place where sides
// are read from flags.
class PhysicalModifierFlags {
 public:
  PhysicalModifierFlags() = delete;

  static constexpr std::uint64_t alphaShift = 0x10000;
  static constexpr std::uint64_t shift = 0x20000;
  static constexpr std::uint64_t control = 0x40000;
  static constexpr std::uint64_t option = 0x80000;
  static constexpr std::uint64_t command = 0x100000;
  static constexpr std::uint64_t function = 0x800000;
  static constexpr std::uint64_t groupMask = 0x9E0000;
  static constexpr std::uint64_t groupMaskWithoutFn = 0x1E0000;
  static constexpr std::uint64_t allBits = 0x80207F;

  struct Row {
    ModifierKey side;
    std::uint64_t bit;
    std::uint64_t groupFlag;
    std::uint64_t sideBits;  // of both keys of the group
  };
  // The row of a modifier key's canonical code; nothing for other keys and Caps Lock.
  static const Row* row(std::uint32_t keyCode);

  static ModifierKeySet heldSides(std::uint64_t flags);
  // Held when its group bit is set and its own side bit, or no side bit of
  // its group, is set.
  static bool isHeld(ModifierKey key, std::uint64_t flags);
  static std::uint64_t groupBits(HoverModifiers modifiers);
  // The group bits of the key's shortcut combination.
  static std::uint64_t flagMask(const TriggerKeyID& key);
  // Every group bit of the flags lies in the key's mask; a sided set must
  // also hold exactly the sides down.
  static bool containsModifierFlags(const TriggerKeyID& key, std::uint64_t flags);
  // The flag word of the physical keys held and the Caps Lock state.
  static std::uint64_t flagsOf(ModifierKeySet held, bool capsLockOn);
};

}  // namespace zandurex
