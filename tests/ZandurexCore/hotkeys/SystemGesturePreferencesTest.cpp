#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys/SystemGesturePreferences.h"

namespace zandurex {
namespace {

struct ContextRow {
  std::string name;
  std::optional<std::int64_t> fnUsage;
  std::optional<bool> dictationEnabled;
  std::optional<std::string> shortcut;
  std::optional<TriggerKeyID> appleDictation;
  bool globePress;
};

class SystemGestureContextTest : public testing::TestWithParam<ContextRow> {};

TEST_P(SystemGestureContextTest, Decides) {
  const auto& row = GetParam();
  const auto shortcut = row.shortcut ? std::optional(JSONValue::decode(*row.shortcut)) : std::nullopt;
  const auto context = SystemGesturePreferences::context(row.fnUsage, row.dictationEnabled, shortcut, true);
  EXPECT_EQ(context.appleDictation, row.appleDictation);
  EXPECT_EQ(context.globePress, row.globePress);
  EXPECT_TRUE(context.stickyKeysShortcut);
}

std::string modifierShortcut(std::int64_t parameter) {
  return R"({"enabled":true,"value":{"type":"modifier","parameters":[)" + std::to_string(parameter) + "]}}";
}

using enum ModifierKey;
const std::vector<ContextRow> contextRows{
    {"RightCommand", std::nullopt, true, modifierShortcut(0x100010), TriggerKeyID::modifier(rightCommand), false},
    {"ControlEitherSide", std::nullopt, std::nullopt, modifierShortcut(0x40000),
     TriggerKeyID::modifierAnySide(ModifierGroup::control), false},
    {"OptionIsNoKey", std::nullopt, true, modifierShortcut(0x80000), std::nullopt, false},
    {"OptionFallsBackToFnUsage", 3, true, modifierShortcut(0x80000), TriggerKeyID::modifier(fn), false},
    {"DisabledDictationHasNoKey", 3, false, modifierShortcut(0x100010), std::nullopt, false},
    {"GlobePress", 2, std::nullopt, std::nullopt, std::nullopt, true},
    {"DisabledShortcutIsNoKey", std::nullopt, true,
     R"({"enabled":false,"value":{"type":"modifier","parameters":[1048592]}})", std::nullopt, false},
};
INSTANTIATE_TEST_SUITE_P(Rows, SystemGestureContextTest, testing::ValuesIn(contextRows),
                         [](const auto& info) { return info.param.name; });

class FixedAccessibility final : public KeyboardAccessibility {
 public:
  explicit FixedAccessibility(std::optional<KeyboardAccessibilityState> state) : state_(state) {}
  std::optional<KeyboardAccessibilityState> read() const override {
    ++reads;
    return state_;
  }
  mutable int reads = 0;

 private:
  std::optional<KeyboardAccessibilityState> state_;
};

TEST(SystemGesturePreferencesTest, OnlySingleModifiersEarnAccessibilityWarnings) {
  FixedAccessibility both(KeyboardAccessibilityState{true, true, false});
  EXPECT_EQ(SystemGesturePreferences::modifierWarnings(TriggerKeyID::modifierAnySide(ModifierGroup::shift), both),
            (std::vector<std::string>{"settings.hotkey.binding.warning.stickyKeys",
                                      "settings.hotkey.binding.warning.slowKeys"}));
  EXPECT_TRUE(
      SystemGesturePreferences::modifierWarnings(TriggerKeyID::modifierSet(HoverModifiers{0x9}), both).empty());
  EXPECT_TRUE(SystemGesturePreferences::modifierWarnings(std::nullopt, both).empty());
  EXPECT_EQ(both.reads, 1);
  FixedAccessibility unreadable(std::nullopt);
  EXPECT_TRUE(SystemGesturePreferences::modifierWarnings(TriggerKeyID::modifier(leftShift), unreadable).empty());
}

TEST(SystemGesturePreferencesTest, CurrentContextTakesTheFiveShiftSwitchFromTheKeyboard) {
  const auto context = SystemGesturePreferences::current(FixedAccessibility(KeyboardAccessibilityState{false, false, true}));
  EXPECT_TRUE(context.stickyKeysShortcut);
  EXPECT_FALSE(context.appleDictation);
  EXPECT_FALSE(context.globePress);
}

}  // namespace
}  // namespace zandurex
