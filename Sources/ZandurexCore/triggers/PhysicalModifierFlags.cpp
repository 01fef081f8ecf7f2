#include "triggers/PhysicalModifierFlags.h"

#include "hotkeys/KeyComboText.h"

namespace zandurex {

namespace {

using Flags = PhysicalModifierFlags;

constexpr std::pair<std::uint32_t, Flags::Row> rows[] = {
    {54, {ModifierKey::rightCommand, 0x10, Flags::command, 0x18}},
    {55, {ModifierKey::leftCommand, 0x8, Flags::command, 0x18}},
    {56, {ModifierKey::leftShift, 0x2, Flags::shift, 0x6}},
    {60, {ModifierKey::rightShift, 0x4, Flags::shift, 0x6}},
    {58, {ModifierKey::leftOption, 0x20, Flags::option, 0x60}},
    {61, {ModifierKey::rightOption, 0x40, Flags::option, 0x60}},
    {59, {ModifierKey::leftControl, 0x1, Flags::control, 0x2001}},
    {62, {ModifierKey::rightControl, 0x2000, Flags::control, 0x2001}},
    {63, {ModifierKey::fn, 0x800000, Flags::function, 0x800000}},
};

const Flags::Row* rowOf(ModifierKey side) {
  for (const auto& [code, row] : rows)
    if (row.side == side) return &row;
  return nullptr;
}

}  // namespace

const PhysicalModifierFlags::Row* PhysicalModifierFlags::row(std::uint32_t keyCode) {
  for (const auto& [code, row] : rows)
    if (code == keyCode) return &row;
  return nullptr;
}

ModifierKeySet PhysicalModifierFlags::heldSides(std::uint64_t flags) {
  ModifierKeySet sides;
  for (const auto& [code, row] : rows)
    if ((flags & row.groupFlag) != 0 && (flags & row.bit) != 0) sides.insert(row.side);
  return sides;
}

bool PhysicalModifierFlags::isHeld(ModifierKey key, std::uint64_t flags) {
  const Row* row = rowOf(key);
  return (flags & row->groupFlag) != 0 && ((flags & row->bit) != 0 || (flags & row->sideBits) == 0);
}

std::uint64_t PhysicalModifierFlags::groupBits(HoverModifiers modifiers) {
  std::uint64_t bits = 0;
  if ((modifiers.rawValue & HoverModifiers::control) != 0) bits |= control;
  if ((modifiers.rawValue & HoverModifiers::option) != 0) bits |= option;
  if ((modifiers.rawValue & HoverModifiers::shift) != 0) bits |= shift;
  if ((modifiers.rawValue & HoverModifiers::command) != 0) bits |= command;
  if ((modifiers.rawValue & HoverModifiers::function) != 0) bits |= function;
  return bits;
}

std::uint64_t PhysicalModifierFlags::flagMask(const TriggerKeyID& key) {
  return groupBits(KeyComboText::shortcutCombo(key).modifiers);
}

bool PhysicalModifierFlags::containsModifierFlags(const TriggerKeyID& key, std::uint64_t flags) {
  const std::uint64_t groups = flags & groupMask;
  if ((groups & ~flagMask(key)) != 0) return false;
  if (key.kind() != TriggerKeyID::Kind::modifierSetSided) return true;
  const ModifierKeySet held = heldSides(flags);
  return (held.bits() & ~key.sides().bits()) == 0 && groupBits(held.flags()) == groups;
}

std::uint64_t PhysicalModifierFlags::flagsOf(ModifierKeySet held, bool capsLockOn) {
  std::uint64_t flags = capsLockOn ? alphaShift : 0;
  for (const auto& [code, row] : rows)
    if (held.contains(row.side)) flags |= row.bit | row.groupFlag;
  return flags;
}

}  // namespace zandurex
