#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "triggers/ModifierEventDecoder.h"
#include "triggers/PhysicalModifierFlags.h"

namespace zandurex {
namespace {

using enum ModifierKey;
using Flags = PhysicalModifierFlags;

constexpr std::uint32_t leftOptionCode = 58;
constexpr std::uint32_t rightOptionCode = 61;
constexpr std::uint32_t leftCommandCode = 55;
constexpr std::uint32_t leftControlCode = 59;
constexpr std::uint32_t leftShiftCode = 56;
constexpr std::uint32_t capsLockCode = 57;

std::uint64_t held(std::initializer_list<ModifierKey> sides, bool capsLock = false) {
  return Flags::flagsOf(ModifierKeySet(sides), capsLock);
}

std::string name(const TriggerKeyID& key) {
  switch (key.kind()) {
    case TriggerKeyID::Kind::modifier: return "mod" + std::to_string(static_cast<int>(key.side()));
    case TriggerKeyID::Kind::modifierSet: return "set";
    default: return "key" + std::to_string(key.keyCode());
  }
}

// "interrupt", "modInterrupt(preserved,lone)", then "<key>↓" / "<key>↑".
std::vector<std::string> describe(const std::optional<ModifierEventDecoder::Decoded>& decoded) {
  std::vector<std::string> parts;
  if (!decoded) return parts;
  if (decoded->missingSideBits) parts.push_back("warning");
  if (decoded->interrupt) {
    if (const auto* modifier = std::get_if<ModifierInterruptInput>(&*decoded->interrupt))
      parts.push_back("modInterrupt(" + std::to_string(modifier->preserving.size()) + "," +
                      (modifier->includesLone ? "lone" : "sets") + ")");
    else
      parts.push_back("interrupt");
  }
  const auto add = [&](const KeyEvent& event) {
    parts.push_back(name(event.key) + (event.phase == KeyPhase::down ? "↓" : "↑") + (event.isRepeat ? "r" : ""));
  };
  for (const auto& event : decoded->setReleases) add(event);
  if (decoded->key) add(*decoded->key);
  if (decoded->followingKey) add(*decoded->followingKey);
  for (const auto& event : decoded->setPresses) add(event);
  return parts;
}

using Parts = std::vector<std::string>;
const std::string leftOptionName = name(TriggerKeyID::modifier(leftOption));
const std::string rightOptionName = name(TriggerKeyID::modifier(rightOption));
const std::string leftCommandName = name(TriggerKeyID::modifier(leftCommand));

TEST(ModifierEventDecoder, AnEitherSideBindingSeesThePhysicalSide) {
  ModifierEventDecoder decoder({TriggerKeyID::modifierAnySide(ModifierGroup::option)}, 0);
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftOption}), 1)), Parts{leftOptionName + "↓"});
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({}), 2)), Parts{leftOptionName + "↑"});
}

TEST(ModifierEventDecoder, AnotherModifierDownInterruptsTheHeldOne) {
  ModifierEventDecoder decoder({TriggerKeyID::modifier(rightOption), TriggerKeyID::modifier(leftCommand)}, 0);
  decoder.decodeFlagsChanged(leftCommandCode, held({leftCommand}), 1);
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(rightOptionCode, held({leftCommand, rightOption}), 2)),
            (Parts{"interrupt", rightOptionName + "↓"}));
}

TEST(ModifierEventDecoder, TheLastModifierDownDecidesTheInterrupt) {
  ModifierEventDecoder decoder({TriggerKeyID::modifier(rightOption), TriggerKeyID::modifier(leftCommand)}, 0);
  const auto tap = [&](std::uint32_t code, ModifierKey side, double at) {
    auto down = describe(decoder.decodeFlagsChanged(code, held({side}), at));
    decoder.decodeFlagsChanged(code, held({}), at + 0.1);
    return down;
  };
  EXPECT_EQ(tap(rightOptionCode, rightOption, 1), Parts{rightOptionName + "↓"});
  EXPECT_EQ(tap(rightOptionCode, rightOption, 2), Parts{rightOptionName + "↓"});
  EXPECT_EQ(tap(leftCommandCode, leftCommand, 3), (Parts{"interrupt", leftCommandName + "↓"}));
  EXPECT_EQ(tap(rightOptionCode, rightOption, 4), (Parts{"interrupt", rightOptionName + "↓"}));
}

TEST(ModifierEventDecoder, AGroupBitWithoutSideBitsWarnsOnce) {
  ModifierEventDecoder decoder({TriggerKeyID::modifier(leftShift)}, 0);
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftShiftCode, Flags::shift, 1)), (Parts{"warning", "interrupt"}));
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftShiftCode, Flags::shift, 2)), Parts{"interrupt"});
}

TEST(ModifierEventDecoder, AModifierSetIsPressedAndReleasedAsOneKey) {
  const auto set = TriggerKeyID::modifierSet(HoverModifiers{HoverModifiers::control | HoverModifiers::option});
  ModifierEventDecoder decoder({set, TriggerKeyID::modifier(leftControl)}, 0);
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftControlCode, held({leftControl}), 1)),
            Parts{name(TriggerKeyID::modifier(leftControl)) + "↓"});
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftControl, leftOption}), 2)),
            (Parts{"modInterrupt(1,lone)", "set↓"}));
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftControl}), 3)),
            (Parts{"modInterrupt(1,lone)", "set↑"}));
}

TEST(ModifierEventDecoder, ASetHeldAtTheStartWaitsForANewPress) {
  const auto set = TriggerKeyID::modifierSet(HoverModifiers{HoverModifiers::control | HoverModifiers::option});
  ModifierEventDecoder decoder({set}, held({leftControl, leftOption}));
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftControl}), 1)),
            Parts{"modInterrupt(1,lone)"});
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftControl, leftOption}), 2)),
            (Parts{"modInterrupt(1,lone)", "set↓"}));
}

TEST(ModifierEventDecoder, CapsLockIsADownAndAnUpAtOnce) {
  ModifierEventDecoder decoder({TriggerKeyID::key(capsLockCode)}, 0);
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(capsLockCode, Flags::alphaShift, 1)),
            (Parts{"interrupt", "key57↓", "key57↑"}));
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(capsLockCode, held({leftShift}, false), 2)), Parts{"interrupt"})
      << "with modifiers the bare trigger does not match";
}

TEST(ModifierEventDecoder, OtherKeysInterruptOnTheirPressOnly) {
  ModifierEventDecoder decoder({TriggerKeyID::modifier(rightOption)}, 0);
  EXPECT_EQ(describe(decoder.decodeKey(true, 0, 0, false, 1)), Parts{"interrupt"});
  EXPECT_EQ(describe(decoder.decodeKey(false, 0, 0, false, 2)), Parts{});
  EXPECT_EQ(describe(ModifierEventDecoder::pointer(3)), Parts{"interrupt"});
}

TEST(ModifierEventDecoder, AnOlderPressDoesNotForgetALaterSetPress) {
  const auto set = TriggerKeyID::modifierSet(HoverModifiers{HoverModifiers::control | HoverModifiers::option});
  ModifierEventDecoder decoder({set}, 0);
  decoder.decodeFlagsChanged(leftControlCode, held({leftControl}), 1);
  decoder.decodeFlagsChanged(leftOptionCode, held({leftControl, leftOption}), 2);
  decoder.forgetHeldPress(TriggerPress{set, 1.5});
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftControl}), 3)),
            (Parts{"modInterrupt(1,lone)", "set↑"}));
  decoder.decodeFlagsChanged(leftOptionCode, held({leftControl, leftOption}), 4);
  decoder.forgetHeldPress(TriggerPress{set, 4});
  EXPECT_EQ(describe(decoder.decodeFlagsChanged(leftOptionCode, held({leftControl}), 5)),
            Parts{"modInterrupt(1,lone)"});
}

TEST(PhysicalModifierFlags, SidesAndSidedSets) {
  EXPECT_EQ(Flags::flagsOf(ModifierKeySet{rightOption, leftCommand}, true), 0x10000u | 0x80000u | 0x40u | 0x100000u | 0x8u);
  EXPECT_TRUE(Flags::isHeld(leftShift, Flags::shift)) << "no side bits count as held";
  EXPECT_FALSE(Flags::isHeld(leftShift, held({rightShift})));
  const auto sided = TriggerKeyID::modifierSetSided(ModifierKeySet{leftControl, rightOption});
  EXPECT_TRUE(Flags::containsModifierFlags(sided, held({leftControl, rightOption})));
  EXPECT_FALSE(Flags::containsModifierFlags(sided, held({leftControl, leftOption})));
  EXPECT_FALSE(Flags::containsModifierFlags(sided, Flags::control | Flags::option)) << "a group without a side";
}

}  // namespace
}  // namespace zandurex
