#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/HotkeyBindingsViewModel.h"

namespace zandurex {
namespace {

using enum TriggerGesture;
const auto f5 = TriggerKeyID::key(96);
const auto rightShift = TriggerKeyID::modifier(ModifierKey::rightShift);
const auto leftShift = TriggerKeyID::modifier(ModifierKey::leftShift);
const auto anyShift = TriggerKeyID::modifierAnySide(ModifierGroup::shift);

struct RowRulesRow {
  std::string name;
  TriggerRow row;
  std::vector<TriggerRow> others;
  bool showsTime;
  std::optional<std::string> caption;
};

class HotkeyRowRulesTest : public testing::TestWithParam<RowRulesRow> {};

TEST_P(HotkeyRowRulesTest, TimeAndCaption) {
  const HotkeyBindingsViewModel model(HotkeyBindings::choices(320));
  EXPECT_EQ(HotkeyBindingsViewModel::showsTime(GetParam().row, GetParam().others), GetParam().showsTime);
  EXPECT_EQ(model.tapDelayCaption(GetParam().row, GetParam().others), GetParam().caption);
}

const std::vector<RowRulesRow> rowRulesRows{
    {"HoldAlwaysShowsTime", {f5, hold, 300}, {}, true, std::nullopt},
    {"TapWithoutKeyShowsNothing", {std::nullopt, tap, 250}, {{std::nullopt, tapHold, 300}}, false, std::nullopt},
    {"LoneTapOnF5", {f5, tap, 250}, {}, false, std::nullopt},
    {"TapOnF5BesideTapHold", {f5, tap, 250}, {{f5, tapHold, 300}}, true, "settings.hotkey.binding.tapDelay"},
    {"TapOnF5BesideHold", {f5, tap, 250}, {{f5, hold, 300}}, true, "settings.hotkey.binding.tapOnRelease"},
    {"TapOnModifierAlwaysShowsTime", {leftShift, tap, 250}, {}, true, std::nullopt},
    {"RightShiftBesideTapHoldOnEitherShift", {rightShift, tap, 250}, {{anyShift, tapHold, 300}}, true,
     "settings.hotkey.binding.tapDelay"},
    {"RightShiftBesideHoldGetsNoCaption", {rightShift, tap, 250}, {{anyShift, hold, 300}}, true, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Rows, HotkeyRowRulesTest, testing::ValuesIn(rowRulesRows),
                         [](const auto& info) { return info.param.name; });

TEST(HotkeyBindingsViewModelTest, CaptionCarriesTheTapDelay) {
  // A format with a placeholder, as the string tables hold it.
  EXPECT_EQ(formatted("fires after %@ ms", std::to_string(HotkeyBindings::choices(320).tapDelayMs)),
            "fires after 320 ms");
}

TEST(HotkeyBindingsViewModelTest, ComparedRowsLeaveOutADoubleTapUndoAndTheSendTrigger) {
  HotkeyBindingSet bindings{{HotkeyBindings::keyboardUndoAction(), {f5, tap, 250}},
                            {GestureActionID{"meeting"}, {leftShift, tap, 250}}};
  TriggerSettings triggers;
  triggers.rows.emplace(TriggerMethod::handsFree(false), TriggerRow{rightShift, hold, 300});
  triggers.send = TriggerSend{TriggerKeyID::key(36), 3000, 400};
  EXPECT_EQ(HotkeyBindingsViewModel::rows(bindings, triggers, "doubleShift").size(), 2u);
  EXPECT_EQ(HotkeyBindingsViewModel::rows(bindings, triggers, "combo").size(), 3u);
  EXPECT_EQ(HotkeyBindingsViewModel::rows(bindings, std::nullopt, std::nullopt).size(), 2u);
}

struct ConflictTextRow {
  std::string name;
  std::string action;
  std::string reason;
  std::string text;
};

class ConflictTextTest : public testing::TestWithParam<ConflictTextRow> {};

TEST_P(ConflictTextTest, Text) {
  EXPECT_EQ(HotkeyBindingsViewModel::conflictText({GestureActionID{GetParam().action}, GetParam().reason}),
            GetParam().text);
}

const std::vector<ConflictTextRow> conflictTextRows{
    {"UndoOwnDoubleTap", "keyboardUndo", "doubleModifierUndo", "settings.hotkey.binding.conflict.doubleModifierUndo"},
    {"OtherActionOnTheUndoModifier", "meeting", "doubleModifierUndo", "settings.dictation.trigger.conflict.shortcut"},
    {"SubsetOfUnknownEntry", "elsewhere", "modifierSubset", "settings.dictation.trigger.conflict.unknown"},
    {"Reserved", "globe", "globePress", "settings.hotkey.binding.conflict.globePress"},
    {"UnknownReason", "pasteLast", "somethingNew", "settings.dictation.trigger.conflict.unknown"},
};
INSTANTIATE_TEST_SUITE_P(Rows, ConflictTextTest, testing::ValuesIn(conflictTextRows),
                         [](const auto& info) { return info.param.name; });

TEST(HotkeyBindingsViewModelTest, HoverHoldTurnedImmediateTapTakesTheToggleDefault) {
  const TriggerRow previous{anyShift, hold, 0};
  EXPECT_EQ(HotkeyBindingsViewModel::preparingEdit({anyShift, tap, 0}, previous, HotkeyAction::hover).ms, 250);
  EXPECT_EQ(HotkeyBindingsViewModel::preparingEdit({anyShift, tap, 300}, previous, HotkeyAction::hover).ms, 300);
  EXPECT_EQ(HotkeyBindingsViewModel::preparingEdit({anyShift, tap, 0}, previous, HotkeyAction::meeting).ms, 0);
}

TEST(HotkeyActionTest, RawValuesAreTheCoresEntryNames) {
  EXPECT_EQ(rawValue(HotkeyAction::plain), "handsFree");
  EXPECT_EQ(hotkeyActionNamed("subtitles"), HotkeyAction::startStop);
  EXPECT_EQ(hotkeyActionNamed("stickyKeys"), HotkeyAction::stickyKeys);
  EXPECT_EQ(hotkeyActionNamed("nothing"), std::nullopt);
  EXPECT_EQ(title(HotkeyAction::keyboardUndo), "autoKeyboard.undoCombo");
}

struct ChoicesRow {
  std::string name;
  std::optional<std::int64_t> tapGapMs;
  std::int64_t tapDelayMs;
};

class HotkeyChoicesTest : public testing::TestWithParam<ChoicesRow> {};

TEST_P(HotkeyChoicesTest, TapDelayIsTheClampedGap) {
  const auto choices = HotkeyBindings::choices(GetParam().tapGapMs);
  EXPECT_EQ(choices.tapDelayMs, GetParam().tapDelayMs);
  ASSERT_EQ(choices.actions.size(), 10u);
  EXPECT_EQ(choices.actions.front().action(), GestureActionID{"pasteLast"});
  EXPECT_EQ(choices.actions[5].kind, HotkeyBindings::Choices::Action::Kind::whileHeld);
  EXPECT_EQ(choices.actions.front().keyKinds.size(), 6u);
  EXPECT_EQ(choices.gestures, (std::vector<TriggerGesture>{tap, hold, tapHold}));
  EXPECT_EQ(choices.row.max, 1500);
  EXPECT_EQ(choices.keyboardReportCombo, (KeyCombo{40, HoverModifiers{0x7}}));
}

const std::vector<ChoicesRow> choicesRows{
    {"Default", std::nullopt, 300}, {"AboveTheRange", 1000, 600}, {"BelowTheRange", 100, 150}};
INSTANTIATE_TEST_SUITE_P(Rows, HotkeyChoicesTest, testing::ValuesIn(choicesRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
