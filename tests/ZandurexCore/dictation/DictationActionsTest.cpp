#include <gtest/gtest.h>

#include "dictation/DictationActions.h"

namespace zandurex {
namespace {

const auto rightOption = TriggerKeyID::modifier(ModifierKey::rightOption);
const auto f5 = TriggerKeyID::key(96);

TEST(DictationActions, SettingsWithoutRowsStillGroupEveryAction) {
  TriggerSettings settings;
  settings.tapGapMs = 300;
  const GestureConfig config = DictationActions::gestureConfig(settings);
  EXPECT_TRUE(config.bindings.empty());
  EXPECT_EQ(config.tapGapMs, 300);
  ASSERT_EQ(config.actionGroups.size(), 4u);
  for (const auto& id : DictationActions::ids()) EXPECT_EQ(config.actionGroups.at(id), "dictation");
}

TEST(DictationActions, BoundRowsBecomeBindingsInMethodOrder) {
  TriggerSettings settings;
  settings.rows[TriggerMethod::handsFree(false)] = {f5, TriggerGesture::tap, 250};
  settings.rows[TriggerMethod::pushToTalk(false)] = {rightOption, TriggerGesture::hold, 400};
  settings.rows[TriggerMethod::pushToTalk(true)] = {std::nullopt, TriggerGesture::hold, 400};
  settings.send = TriggerSend{TriggerKeyID::key(36), 5000, 400};

  const GestureConfig config = DictationActions::gestureConfig(settings);

  ASSERT_EQ(config.bindings.size(), 2u);
  const TriggerBinding& hold = config.bindings[0];
  EXPECT_EQ(hold.action, DictationActions::pushToTalk);
  EXPECT_EQ(hold.kind, GestureActionKind::whileHeld);
  EXPECT_EQ(hold.key, rightOption);
  EXPECT_TRUE(hold.warmsUpOnPress);
  EXPECT_TRUE(hold.alsoStops.empty());
  const TriggerBinding& tap = config.bindings[1];
  EXPECT_EQ(tap.action, DictationActions::handsFree);
  EXPECT_EQ(tap.kind, GestureActionKind::toggle);
  EXPECT_FALSE(tap.warmsUpOnPress);
  EXPECT_EQ(tap.alsoStops, std::set<GestureActionID>{DictationActions::handsFreeTranslated});
  EXPECT_EQ(tap.group, "dictation");
  EXPECT_EQ(config.send, settings.send);
  EXPECT_TRUE(config.independentToggles.empty());
}

TEST(DictationActions, RefusalKeysKindsAndCombos) {
  EXPECT_EQ(DictationActions::refusalKey(std::nullopt), "settings.dictation.triggers.send");
  EXPECT_EQ(DictationActions::refusalKey(DictationActions::pushToTalk), "settings.hotkey.holdPlain");
  EXPECT_EQ(DictationActions::refusalKey(DictationActions::handsFreeTranslated), "menu.translatedDictation");
  EXPECT_EQ(DictationActions::refusalKey(GestureActionID("pasteLast")), "pasteLast");
  EXPECT_EQ(DictationActions::kind(GestureActionID("pasteLast")), std::nullopt);
  EXPECT_EQ(DictationActions::combo(DictationActions::pushToTalkTranslated), HotkeyCombo::optionCtrlSpace);
  EXPECT_EQ(DictationActions::combo(DictationActions::handsFree), HotkeyCombo::optionSpace);
  EXPECT_EQ(DictationActions::combo(GestureActionID("pasteLast")), std::nullopt);
}

}  // namespace
}  // namespace zandurex
