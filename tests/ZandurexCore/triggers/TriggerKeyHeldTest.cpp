#include <gtest/gtest.h>

#include "triggers/PhysicalModifierFlags.h"
#include "triggers/TriggerKeyHeld.h"

namespace zandurex {
namespace {

std::uint64_t flagsOf(ModifierKeySet held) { return PhysicalModifierFlags::flagsOf(held, false); }

TEST(TriggerKeyHeldTest, ReadsEachKindOfTriggerKeyFromTheFlags) {
  const auto leftShiftRightCommand = TriggerKeyID::modifierSetSided({ModifierKey::leftShift, ModifierKey::rightCommand});
  const auto controlOption = TriggerKeyID::modifierSet(HoverModifiers{HoverModifiers::control | HoverModifiers::option});
  const auto commandK = TriggerKeyID::combo(40, HoverModifiers{HoverModifiers::command});
  struct Case {
    TriggerKeyID key;
    ModifierKeySet held;
    bool expected;
  };
  const Case cases[] = {
      {leftShiftRightCommand, {ModifierKey::leftShift, ModifierKey::rightCommand}, true},
      {leftShiftRightCommand, {ModifierKey::leftShift, ModifierKey::leftCommand, ModifierKey::rightCommand}, false},
      {leftShiftRightCommand, {ModifierKey::leftShift}, false},
      {controlOption, {ModifierKey::leftControl, ModifierKey::rightOption}, true},
      {controlOption, {ModifierKey::leftControl, ModifierKey::rightOption, ModifierKey::leftShift}, false},
      {TriggerKeyID::modifier(ModifierKey::rightOption), {ModifierKey::rightOption}, true},
      {TriggerKeyID::modifier(ModifierKey::rightOption), {ModifierKey::leftOption}, false},
      {commandK, {ModifierKey::leftCommand, ModifierKey::leftShift}, true},
      {commandK, {ModifierKey::leftShift}, false},
      {TriggerKeyID::key(49), {}, true},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(triggerKeyHeld(entry.key, flagsOf(entry.held)), entry.expected)
        << entry.key.encoded().serialized() << " with " << entry.held.bits();
}

}  // namespace
}  // namespace zandurex
