#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "hotkeys/SystemShortcutOverrides.h"
#include "settings/InMemoryUserDefaults.h"
#include "support/TableShortcutSource.h"

namespace zandurex {
namespace {

using test::TableShortcutSource;

const KeyCombo controlSpace{49, HoverModifiers{HoverModifiers::control}};
const KeyCombo controlK{40, HoverModifiers{HoverModifiers::control}};

class SystemShortcutOverridesTest : public testing::Test {
 protected:
  std::map<std::int64_t, SystemShortcut> table{{60, {60, 49, SystemShortcut::controlBit, true}},
                                               {61, {61, 49, SystemShortcut::controlBit | SystemShortcut::optionBit, true}},
                                               {64, {64, 49, SystemShortcut::commandBit, false}}};
  InMemoryUserDefaults defaults;
  SystemShortcutOverrides overrides{std::make_unique<TableShortcutSource>(table), defaults};

  std::optional<JSONValue> stored(const char* key) const { return defaults.value(key); }
};

TEST_F(SystemShortcutOverridesTest, ConsentedShortcutIsOffWhileItsCombinationIsInUse) {
  overrides.consent(SystemShortcut::conflicts(controlSpace, overrides.effectiveShortcuts()));
  overrides.sync({controlSpace});
  EXPECT_FALSE(table.at(60).isEnabled);
  EXPECT_EQ(stored(SystemShortcutOverrides::disabledKey), JSONValue(JSONValue::Array{60}));
  EXPECT_TRUE(overrides.effectiveShortcuts().front().isEnabled);

  overrides.sync({controlK});
  EXPECT_TRUE(table.at(60).isEnabled);
  EXPECT_EQ(stored(SystemShortcutOverrides::consentedKey), JSONValue(JSONValue::Array{}));
  EXPECT_FALSE(stored(SystemShortcutOverrides::disabledKey));
}

TEST_F(SystemShortcutOverridesTest, RecordingSuspendsOnceAndResumesOnlyWhatItSwitchedOff) {
  overrides.consent({table.at(60)});
  overrides.sync({controlSpace});
  overrides.suspendForRecording();
  table.at(64).isEnabled = true;  // switched on meanwhile: not ours to touch
  overrides.suspendForRecording();
  EXPECT_FALSE(table.at(61).isEnabled);
  EXPECT_TRUE(table.at(64).isEnabled);
  EXPECT_EQ(stored(SystemShortcutOverrides::disabledKey), JSONValue(JSONValue::Array{60, 61}));
  overrides.resumeAfterRecording();
  EXPECT_TRUE(table.at(61).isEnabled);
  EXPECT_FALSE(table.at(60).isEnabled);
  EXPECT_EQ(stored(SystemShortcutOverrides::disabledKey), JSONValue(JSONValue::Array{60}));
}

TEST_F(SystemShortcutOverridesTest, LeftoversOfACrashAreSwitchedOnAtLaunch) {
  table.at(60).isEnabled = false;
  table.at(61).isEnabled = false;
  defaults.setValue(SystemShortcutOverrides::disabledKey, JSONValue::Array{60, 61});
  overrides.restoreLeftovers();
  EXPECT_TRUE(table.at(60).isEnabled && table.at(61).isEnabled);
  EXPECT_FALSE(stored(SystemShortcutOverrides::disabledKey));
}

TEST_F(SystemShortcutOverridesTest, RestoreAllKeepsConsents) {
  overrides.consent({table.at(60)});
  overrides.sync({controlSpace});
  overrides.restoreAll();
  EXPECT_TRUE(table.at(60).isEnabled);
  EXPECT_FALSE(stored(SystemShortcutOverrides::disabledKey));
  EXPECT_EQ(overrides.consented(), (std::set<std::int64_t>{60}));
}

TEST(SystemShortcutOverridesUnavailableTest, WithoutSystemFunctionsNothingCollidesOrSwitches) {
  InMemoryUserDefaults defaults;
  defaults.setValue(SystemShortcutOverrides::consentedKey, JSONValue::Array{60});
  SystemShortcutOverrides overrides(std::make_unique<UnavailableSystemShortcutSource>(), defaults);
  EXPECT_TRUE(overrides.effectiveShortcuts().empty());
  overrides.suspendForRecording();
  overrides.sync({controlSpace});
  overrides.resumeAfterRecording();
  EXPECT_FALSE(defaults.value(SystemShortcutOverrides::disabledKey));
  EXPECT_TRUE(overrides.consented().empty());
}

}  // namespace
}  // namespace zandurex
