#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Hotkeys/HotkeysTestApplication.h"
#include "Hotkeys/TriggerKeySelectionMenu.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using enum ModifierKey;

class TriggerKeySelectionMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hotkeysApplication();
    menu.emplace(std::vector<ModifierKey>{leftControl, rightControl, leftShift, rightShift, fn},
                 std::vector<HoverModifiers>{HoverModifiers{HoverModifiers::control},
                                             HoverModifiers{HoverModifiers::option},
                                             HoverModifiers{HoverModifiers::shift}},
                 [this](const TriggerKeyID& key) { chosen.push_back(key); });
  }

  bool offers(const TriggerKeyID& key) const {
    const auto& keys = menu->offeredKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  std::vector<TriggerKeyID> chosen;
  // Made in SetUp: a menu is a widget and needs the application first.
  std::optional<TriggerKeySelectionMenu> menu;
};

TEST_F(TriggerKeySelectionMenuTest, PickedModifiersOfferTheirSetAndCombinationsOnly) {
  EXPECT_TRUE(offers(TriggerKeyID::modifier(leftControl)));
  EXPECT_TRUE(offers(TriggerKeyID::key(49)));
  menu->modifiersMenu().actions()[0]->trigger();  // Control
  menu->modifiersMenu().actions()[1]->trigger();  // Option
  const HoverModifiers controlOption{HoverModifiers::control | HoverModifiers::option};
  EXPECT_EQ(menu->offeredKeys().front(), TriggerKeyID::modifierSet(controlOption));
  EXPECT_TRUE(offers(TriggerKeyID::combo(0, controlOption)));
  EXPECT_TRUE(offers(TriggerKeyID::combo(49, controlOption)));
  EXPECT_FALSE(offers(TriggerKeyID::modifier(leftControl)));
  EXPECT_FALSE(offers(TriggerKeyID::key(49)));
}

TEST_F(TriggerKeySelectionMenuTest, OneSidePerGroupAndChosenKeysGoOut) {
  const auto sides = menu->sidesMenu().actions();
  sides[2]->trigger();  // left Shift
  sides[3]->trigger();  // right Shift
  EXPECT_FALSE(sides[2]->isChecked());
  EXPECT_TRUE(sides[3]->isChecked());
  sides[0]->trigger();  // left Control
  EXPECT_EQ(menu->offeredKeys().front(), TriggerKeyID::modifierSetSided({leftControl, rightShift}));
  const auto actions = menu->actions();
  const auto setButton = std::find_if(actions.begin(), actions.end(),
                                      [](QAction* action) { return !action->menu() && !action->isSeparator(); });
  ASSERT_NE(setButton, actions.end());
  (*setButton)->trigger();
  EXPECT_EQ(chosen, std::vector<TriggerKeyID>{TriggerKeyID::modifierSetSided({leftControl, rightShift})});
}

}  // namespace
}  // namespace zandurex
