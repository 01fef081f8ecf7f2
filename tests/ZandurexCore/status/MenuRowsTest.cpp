#include <gtest/gtest.h>

#include "status/MenuAction.h"
#include "status/MenuRows.h"

namespace zandurex {
namespace {

using Role = MenuTopLevelRole;
using Kind = TrayItem::Kind;

std::string bracketed(std::string_view key) { return "[" + std::string(key) + "]"; }

struct RowCase {
  std::string name;
  Role role;
  MenuState state;
  TrayItem expected;
};

class TrayRows : public testing::TestWithParam<RowCase> {};

TEST_P(TrayRows, RoleBecomesItsTrayItem) {
  const MenuRows rows(bracketed);
  EXPECT_EQ(rows.trayItem(GetParam().role, GetParam().state, std::nullopt), GetParam().expected);
}

MenuState missing(std::vector<SystemPermission> permissions) {
  MenuState state;
  state.missingPermissions = std::move(permissions);
  return state;
}

constexpr std::int64_t control = HoverModifiers::control, option = HoverModifiers::option,
                       shift = HoverModifiers::shift;

TriggerRow keyRow(TriggerKeyID key) { return {key, TriggerGesture::tap, 0}; }

// Ctrl+Alt+M for the meeting and the undo combination, F1 for hover, a
// hands-free row on Ctrl+Shift+Space and one without a key.
MenuState bound() {
  MenuState state;
  const TriggerRow controlAltM = keyRow(TriggerKeyID::combo(46, HoverModifiers{control | option}));
  state.hotkeyBindings = {{GestureActionID("meeting"), controlAltM},
                          {GestureActionID("hoverHold"), keyRow(TriggerKeyID::key(122))},
                          {GestureActionID("keyboardUndo"), controlAltM},
                          {GestureActionID("pasteLast"), TriggerRow{}}};
  state.dictationBindings = {{TriggerMethod::handsFree(false),
                              keyRow(TriggerKeyID::combo(49, HoverModifiers{control | shift}))},
                             {TriggerMethod::handsFree(true), TriggerRow{}}};
  return state;
}

MenuState withUndo(std::optional<std::string> kind) {
  MenuState state = bound();
  state.autoKeyboardUndo = std::move(kind);
  return state;
}

MenuState hovering(MenuState state) {
  state.hoverEnabled = true;
  return state;
}

MenuState running() {
  MenuState state;
  state.isRunning = true;
  state.hoverEnabled = true;
  state.hasDictationToCopy = true;
  return state;
}

const RowCase kRowCases[] = {
    {"SeparatorIsTheSharedOne", Role::separator, {}, TrayItem::separator},
    {"BrandIsDecoration", Role::brand, {}, {"", "brand", "", true, false, Kind::decoration}},
    {"WarningNamesMicrophoneThenAccessibility", Role::permissionsWarning,
     missing({SystemPermission::microphone, SystemPermission::accessibility}),
     {"[menu.missingPermissions] [permissions.microphone.label], [permissions.accessibility.label]",
      "openPermissions", "", true, false, Kind::action}},
    {"SubtitlesOffersToStartWhileStopped", Role::subtitlesToggle, {},
     {"[menu.subtitlesOn]", "toggleRun", "", true, false, Kind::action}},
    {"SubtitlesOffersToStopWhileRunning", Role::subtitlesToggle, running(),
     {"[menu.subtitlesOff]", "toggleRun", "", true, false, Kind::action}},
    {"PasteLastDisabledWithoutDictation", Role::pasteLast, {},
     {"[menu.pasteLast]", "copyLastDictation", "", false, false, Kind::action}},
    {"HoverRowCheckedWhileOn", Role::translateUnderCursor, running(),
     {"[menu.translateUnderCursor]", "toggleHover", "", true, true, Kind::action}},
    {"HuntHeaderIsADisabledDecoration", Role::huntHeader, {},
     {"[menu.hunt.header]", "huntHeader", "", false, false, Kind::decoration}},
    {"QuitRow", Role::quit, {}, {"[menu.quit]", "quit", "", true, false, Kind::action}},
    {"BottomSpacerIsEmpty", Role::bottomSpacer, {}, {"", "bottomSpacer", "", true, false, Kind::decoration}},
    {"MeetingShowsItsBinding", Role::recordMeeting, bound(),
     {"[menu.recordMeeting]", "recordMeeting", "Ctrl+Alt+M", true, false, Kind::action}},
    {"RowWithoutKeyHasNoText", Role::pasteLast, bound(),
     {"[menu.pasteLast]", "copyLastDictation", "", false, false, Kind::action}},
    {"NoBindingsNoText", Role::recordMeeting, {},
     {"[menu.recordMeeting]", "recordMeeting", "", true, false, Kind::action}},
    {"PlainDictationShowsTheHandsFreeKey", Role::plainDictation, bound(),
     {"[menu.plainDictation]", "triggerPlainDictation", "Ctrl+Shift+keyCombo.spaceKey", true, false, Kind::action}},
    {"TranslatedHandsFreeWithoutKey", Role::translatedDictation, bound(),
     {"[menu.translatedDictation]", "triggerTranslatedDictation", "", true, false, Kind::action}},
    {"HoverCheckedWithItsKey", Role::translateUnderCursor, hovering(bound()),
     {"[menu.translateUnderCursor]", "toggleHover", "F1", true, true, Kind::action}},
    {"UndoDoubleShift", Role::autoKeyboardUndo, withUndo("doubleShift"),
     {"[menu.autoKeyboardUndo]", "undoAutoKeyboard", "⇧ ⇧", false, false, Kind::action}},
    {"UndoDoubleOption", Role::autoKeyboardUndo, withUndo("doubleOption"),
     {"[menu.autoKeyboardUndo]", "undoAutoKeyboard", "⌥ ⌥", false, false, Kind::action}},
    {"UndoComboShowsItsBinding", Role::autoKeyboardUndo, withUndo("combo"),
     {"[menu.autoKeyboardUndo]", "undoAutoKeyboard", "Ctrl+Alt+M", false, false, Kind::action}},
    {"NoUndoGestureNoText", Role::autoKeyboardUndo, withUndo(std::nullopt),
     {"[menu.autoKeyboardUndo]", "undoAutoKeyboard", "", false, false, Kind::action}},
};

INSTANTIATE_TEST_SUITE_P(MenuRows, TrayRows, testing::ValuesIn(kRowCases),
                         [](const auto& info) { return info.param.name; });

TEST(MenuRowsTest, PromptDictationIsNeverShownAndHuntLabelsReplaceTitles) {
  const MenuRows rows(bracketed);
  MenuLayoutAnswer layout{{Role::plainDictation, Role::promptDictation, Role::myReports},
                          MenuHuntAnswer{{{Role::myReports, HuntLabel{"menu.hunt.reports {unread}", {{"unread", 3}}}}}}};
  const auto items = rows.items(layout, {});
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].actionID, "triggerPlainDictation");
  EXPECT_EQ(items[1].title, "[menu.hunt.reports 3]");
}

// The hint names the hands-free combination, or the unset text without one.
struct HintCase {
  std::string name;
  MenuState state;
  std::string expected;
};

class FirstDictationHint : public testing::TestWithParam<HintCase> {};

TEST_P(FirstDictationHint, NamesTheHandsFreeCombination) {
  const MenuRows rows([](std::string_view key) {
    return key == "menu.firstDictationHint" ? std::string("Hold {combo} to dictate") : std::string(key);
  });
  const auto item = rows.trayItem(Role::firstDictationHint, GetParam().state, std::nullopt);
  EXPECT_EQ(item.title, GetParam().expected);
  EXPECT_EQ(item.kind, Kind::decoration);
}

MenuState handsFreeWithoutKey() {
  MenuState state;
  state.dictationBindings = {{TriggerMethod::handsFree(false), TriggerRow{}}};
  return state;
}

const HintCase kHintCases[] = {
    {"BoundKey", bound(), "Hold Ctrl+Shift+keyCombo.spaceKey to dictate"},
    {"RowWithoutKey", handsFreeWithoutKey(), "Hold keyCombo.notSet to dictate"},
    {"NoRow", {}, "Hold keyCombo.notSet to dictate"},
};

INSTANTIATE_TEST_SUITE_P(MenuRows, FirstDictationHint, testing::ValuesIn(kHintCases),
                         [](const auto& info) { return info.param.name; });

TEST(MenuRowsTest, KeyboardReportShowsTheFixedCombination) {
  const MenuRows rows(bracketed);
  const auto item = rows.trayItem(Role::reportKeyboard, {}, std::nullopt);
  EXPECT_EQ(item.title, "[menu.reportKeyboard]");
  EXPECT_EQ(item.shortcut, "Ctrl+Alt+Super+K");
}

struct RoleOfCase {
  std::string name;
  TrayItem item;
  Role expected;
};

class RoleOfItem : public testing::TestWithParam<RoleOfCase> {};

TEST_P(RoleOfItem, FollowsTheIdentifier) { EXPECT_EQ(MenuRows::roleOf(GetParam().item), GetParam().expected); }

const RoleOfCase kRoleOfCases[] = {
    {"RoleRawValue", {"", "quit", "", true, false, Kind::action}, Role::quit},
    {"UnknownSeparatorRow", {"", "", "", true, false, Kind::separator}, Role::separator},
    {"UnknownActionRowIsPlain", {"", "openHistory", "", true, false, Kind::action}, Role::settings},
};

INSTANTIATE_TEST_SUITE_P(MenuRows, RoleOfItem, testing::ValuesIn(kRoleOfCases),
                         [](const auto& info) { return info.param.name; });

TEST(MenuActionTest, IdentifiersRoundTripExactly) {
  for (const auto action : allMenuActions()) EXPECT_EQ(menuAction(identifier(action)), action);
  EXPECT_EQ(menuAction("quit"), MenuAction::quit);
  EXPECT_FALSE(menuAction("Quit"));
  EXPECT_FALSE(menuAction(""));
  EXPECT_FALSE(menuAction("brand"));  // a decoration has no action: the menu shows a separator
}

}  // namespace
}  // namespace zandurex
