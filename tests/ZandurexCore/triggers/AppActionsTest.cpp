#include <gtest/gtest.h>

#include "triggers/AppActions.h"

namespace zandurex {
namespace {

TEST(AppActions, RefusalKeysNameOnlyTheTenActions) {
  EXPECT_EQ(AppActions::refusalKey(GestureActionID("hoverHold")), "settings.hotkey.hover");
  EXPECT_EQ(AppActions::refusalKey(GestureActionID("meeting")), "menu.recordMeeting");
  EXPECT_EQ(AppActions::refusalKey(GestureActionID("templatePicker")), "autoKeyboard.templatePicker");
  EXPECT_EQ(AppActions::refusalKey(std::nullopt), std::nullopt);
  EXPECT_EQ(AppActions::refusalKey(GestureActionID("dictation.pushToTalk")), std::nullopt);
  EXPECT_EQ(AppActions::refusalKey(GestureActionID("meetingX")), std::nullopt);
}

TEST(AppActions, KindsComeFromTheCoresChoices) {
  const auto& kinds = AppActions::kinds();
  ASSERT_EQ(kinds.size(), 10u);
  for (const auto& [action, kind] : kinds) {
    EXPECT_TRUE(AppActions::refusalKey(action)) << action.rawValue();
    const bool toggles = action == GestureActionID("subtitles") || action == GestureActionID("meeting") ||
                         action == GestureActionID("hoverToggle") || action == GestureActionID("keyboardToggle");
    const auto expected = action == GestureActionID("hoverHold") ? GestureActionKind::whileHeld
                          : toggles                              ? GestureActionKind::toggle
                                                                 : GestureActionKind::once;
    EXPECT_EQ(kind, expected) << action.rawValue();
  }
}

}  // namespace
}  // namespace zandurex
