#include "hotkeys/SystemShortcut.h"

namespace zandurex {

std::uint32_t SystemShortcut::systemModifierMask(const KeyCombo& combo) {
  const auto raw = combo.modifiers.rawValue;
  std::uint32_t mask = 0;
  if (raw & HoverModifiers::shift) mask |= shiftBit;
  if (raw & HoverModifiers::control) mask |= controlBit;
  if (raw & HoverModifiers::option) mask |= optionBit;
  if (raw & HoverModifiers::command) mask |= commandBit;
  if (raw & HoverModifiers::function) mask |= functionBit;
  return mask;
}

std::vector<SystemShortcut> SystemShortcut::conflicts(const KeyCombo& combo,
                                                      const std::vector<SystemShortcut>& shortcuts) {
  std::vector<SystemShortcut> found;
  if (!combo.keyCode) return found;
  const auto mask = systemModifierMask(combo);
  for (const auto& shortcut : shortcuts)
    if (shortcut.isEnabled && shortcut.keyCode == *combo.keyCode && (shortcut.modifierMask & comparedBits) == mask)
      found.push_back(shortcut);
  return found;
}

}  // namespace zandurex
