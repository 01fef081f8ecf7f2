#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "App/HotkeyStack.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"
#include "support/TableShortcutSource.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

using test::TableShortcutSource;

class NoAccessibility final : public KeyboardAccessibility {
 public:
  std::optional<KeyboardAccessibilityState> read() const override { return std::nullopt; }
};

const KeyCombo controlSpace{49, HoverModifiers{HoverModifiers::control}};
const KeyCombo controlK{40, HoverModifiers{HoverModifiers::control}};

class HotkeyStackTest : public testing::Test {
 protected:
  HotkeyStackTest() {
    // A crashed run left shortcut 60 off; the user let the application take it.
    table.at(60).isEnabled = false;
    defaults->setValue(SystemShortcutOverrides::disabledKey, JSONValue::Array{60});
    defaults->setValue(SystemShortcutOverrides::consentedKey, JSONValue::Array{60});
    appearance.setStartStopCombo(controlSpace);
  }

  std::unique_ptr<HotkeyStack> makeStack() {
    return std::make_unique<HotkeyStack>(std::make_unique<TableShortcutSource>(table), std::make_unique<NoAccessibility>(),
                                         *defaults);
  }

  static std::optional<TriggerKeyID> boundKey(HotkeyStack& stack, const char* action) {
    return stack.bindings()->bindings().at(GestureActionID(action)).key;
  }

  bool claims(const HotkeyStack& stack, const KeyCombo& combo) const {
    const auto combos = stack.systemShortcutCombos();
    return std::find(combos.begin(), combos.end(), combo) != combos.end();
  }

  std::map<std::int64_t, SystemShortcut> table{{60, {60, 49, SystemShortcut::controlBit, true}}};
  std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
  AppearanceStore appearance{std::make_shared<UserDefaultsStorage>(defaults), false};
  const test::TemporaryFolder folder;
};

TEST_F(HotkeyStackTest, LeftoversComeBackAtLaunchAndClaimedShortcutsAtQuit) {
  const auto stack = makeStack();
  EXPECT_TRUE(table.at(60).isEnabled) << "a leftover stays off until the bindings exist";
  EXPECT_TRUE(stack->systemShortcutCombos().empty());

  // The start/stop combination of the older settings becomes the subtitles binding.
  stack->installBindings(folder.path(), appearance);
  ASSERT_NE(stack->bindings(), nullptr);
  EXPECT_EQ(boundKey(*stack, "subtitles"), TriggerKeyID::combo(49, controlSpace.modifiers));
  EXPECT_TRUE(claims(*stack, controlSpace));
  EXPECT_FALSE(table.at(60).isEnabled);

  stack->restoreSystemShortcuts();
  EXPECT_TRUE(table.at(60).isEnabled);
}

TEST_F(HotkeyStackTest, SavedEditIsWrittenMirroredAndFollowedByTheDesktop) {
  const auto stack = makeStack();
  stack->installBindings(folder.path(), appearance);
  ASSERT_FALSE(table.at(60).isEnabled);

  TriggerRow row = stack->bindings()->bindings().at(GestureActionID("subtitles"));
  row.key = TriggerKeyID::combo(40, controlK.modifiers);
  ASSERT_EQ(stack->bindings()->set(row, GestureActionID("subtitles")).outcome, HotkeyBindingsStore::Outcome::saved);

  EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / HotkeyBindingsStore::fileName));
  EXPECT_EQ(appearance.startStopCombo(), controlK);
  EXPECT_TRUE(claims(*stack, controlK));
  EXPECT_FALSE(claims(*stack, controlSpace));
  EXPECT_TRUE(table.at(60).isEnabled) << "no longer in use, so the desktop has it back";

  // A later launch reads the file, not the older settings.
  appearance.setStartStopCombo(controlSpace);
  const auto relaunched = makeStack();
  relaunched->installBindings(folder.path(), appearance);
  EXPECT_EQ(boundKey(*relaunched, "subtitles"), TriggerKeyID::combo(40, controlK.modifiers));
}

TEST_F(HotkeyStackTest, HoverHoldClaimsNoCombinationWithoutTheHoverController) {
  const auto stack = makeStack();
  stack->installBindings(folder.path(), appearance);
  TriggerRow row = stack->bindings()->bindings().at(GestureActionID("hoverHold"));
  row.key = TriggerKeyID::combo(40, controlK.modifiers);
  ASSERT_EQ(stack->bindings()->set(row, GestureActionID("hoverHold")).outcome, HotkeyBindingsStore::Outcome::saved);
  EXPECT_FALSE(claims(*stack, controlK));
}

}  // namespace
}  // namespace zandurex
