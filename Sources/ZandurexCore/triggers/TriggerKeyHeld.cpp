#include "triggers/TriggerKeyHeld.h"

#include "triggers/PhysicalModifierFlags.h"

namespace zandurex {

bool triggerKeyHeld(const TriggerKeyID& key, std::uint64_t flags) {
  const std::uint64_t mask = PhysicalModifierFlags::flagMask(key);
  const std::uint64_t groups = flags & PhysicalModifierFlags::groupMask;
  switch (key.kind()) {
    case TriggerKeyID::Kind::modifierSetSided: {
      if (groups != mask) return false;
      const ModifierKeySet sides = key.sides();
      for (const auto side : {ModifierKey::leftShift, ModifierKey::rightShift, ModifierKey::leftCommand,
                              ModifierKey::rightCommand, ModifierKey::leftOption, ModifierKey::rightOption,
                              ModifierKey::leftControl, ModifierKey::rightControl, ModifierKey::fn})
        if (sides.contains(side) && !PhysicalModifierFlags::isHeld(side, flags)) return false;
      const ModifierKeySet held = PhysicalModifierFlags::heldSides(flags);
      return (held.bits() & ~sides.bits()) == 0;
    }
    case TriggerKeyID::Kind::modifierSet:
      return groups == mask;
    case TriggerKeyID::Kind::modifier:
      return PhysicalModifierFlags::isHeld(key.side(), flags);
    default:
      return (flags & mask) == mask;
  }
}

}  // namespace zandurex
