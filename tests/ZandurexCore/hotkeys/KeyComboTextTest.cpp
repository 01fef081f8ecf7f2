#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/KeyComboText.h"
#include "hotkeys/ShortcutLabel.h"
#include "hotkeys/SystemShortcut.h"
#include "logging/SystemLog.h"

namespace zandurex {
namespace {

// Without string tables L answers the key itself, so localised pieces show
// as their keys here.
const std::string notSet = "keyCombo.notSet";
const std::string unknownPrefix = "keyCombo.unknownKeyPrefix";
constexpr std::int64_t command = HoverModifiers::command, option = HoverModifiers::option,
                       control = HoverModifiers::control, shift = HoverModifiers::shift,
                       function = HoverModifiers::function;

struct ComboRow {
  std::string name;
  KeyCombo combo;
  std::string display;
  std::string spelledOut;
};

class KeyComboTextTest : public testing::TestWithParam<ComboRow> {};

TEST_P(KeyComboTextTest, DisplayAndSpelledOut) {
  EXPECT_EQ(KeyComboText::displayString(GetParam().combo), GetParam().display);
  EXPECT_EQ(KeyComboText::spelledOutString(GetParam().combo), GetParam().spelledOut);
}

const std::vector<ComboRow> comboRows{
    {"EmptyIsNotSet", {}, notSet, notSet},
    {"ModifiersOnly", {std::nullopt, HoverModifiers{control | command}}, "Ctrl+Super", "Ctrl + Super"},
    {"LettersWithModifiers", {9, HoverModifiers{control | command}}, "Ctrl+Super+V", "Ctrl + Super + V"},
    {"LiveSubtitlesDefault", KeyComboText::liveSubtitlesDefault(), "Alt+Shift+S", "Alt + Shift + S"},
    {"FnComesFirst", {40, HoverModifiers{function | control}}, "Fn+Ctrl+K", "Fn + Ctrl + K"},
    {"SpaceAlone", {49, {}}, "keyCombo.spaceKey", "keyCombo.spaceKey"},
    {"SpaceWithCommand", {49, HoverModifiers{command}}, "Super+keyCombo.spaceKey", "Super + keyCombo.spaceKey"},
    {"UnknownKeyKeepsItsNumber", {53, {}}, unknownPrefix + "#53", unknownPrefix + "#53"},
    {"FunctionKeyIsUnnamedInCombinations", {122, HoverModifiers{shift | command}}, "Shift+Super+" + unknownPrefix + "#122",
     "Shift + Super + " + unknownPrefix + "#122"},
};
INSTANTIATE_TEST_SUITE_P(Rows, KeyComboTextTest, testing::ValuesIn(comboRows),
                         [](const auto& info) { return info.param.name; });

struct KeyTextRow {
  std::string name;
  TriggerKeyID key;
  std::string text;
  KeyCombo combo;
};

class TriggerKeyTextTest : public testing::TestWithParam<KeyTextRow> {};

TEST_P(TriggerKeyTextTest, TextAndShortcutCombo) {
  EXPECT_EQ(HotkeyBindingLabel::keyText(GetParam().key), GetParam().text);
  EXPECT_EQ(KeyComboText::shortcutCombo(GetParam().key), GetParam().combo);
}

using enum ModifierKey;
const std::vector<KeyTextRow> keyTextRows{
    {"BareFunctionKey", TriggerKeyID::key(122), "F1", {122, {}}},
    {"FunctionKeyWithModifiers", TriggerKeyID::combo(96, HoverModifiers{control | option}), "Ctrl+Alt+F5",
     {96, HoverModifiers{control | option}}},
    {"BareReturnIsUnnamed", TriggerKeyID::key(36), unknownPrefix + "#36", {36, {}}},
    {"LetterCombination", TriggerKeyID::combo(46, HoverModifiers{command | shift}), "Shift+Super+M",
     {46, HoverModifiers{command | shift}}},
    {"Fn", TriggerKeyID::modifier(fn), "Fn", {std::nullopt, HoverModifiers{function}}},
    {"RightOption", TriggerKeyID::modifier(rightOption), "settings.dictation.trigger.rightSide",
     {std::nullopt, HoverModifiers{option}}},
    {"AnySideShift", TriggerKeyID::modifierAnySide(ModifierGroup::shift), "Shift", {std::nullopt, HoverModifiers{shift}}},
    {"SetWithFn", TriggerKeyID::modifierSet(HoverModifiers{function | control}), "Fn + Ctrl",
     {std::nullopt, HoverModifiers{function | control}}},
    {"SetWithoutFn", TriggerKeyID::modifierSet(HoverModifiers{control | option}), "Ctrl+Alt",
     {std::nullopt, HoverModifiers{control | option}}},
    {"SidedSet", TriggerKeyID::modifierSetSided({rightShift, leftControl, fn}),
     "Fn + settings.dictation.trigger.leftSide + settings.dictation.trigger.rightSide",
     {std::nullopt, HoverModifiers{shift | control | function}}},
};
INSTANTIATE_TEST_SUITE_P(Rows, TriggerKeyTextTest, testing::ValuesIn(keyTextRows),
                         [](const auto& info) { return info.param.name; });

TEST(HotkeyBindingLabelTest, SideFormatsTakeTheGroupName) {
  EXPECT_EQ(formatted("Left %@", "Super"), "Left Super");
  EXPECT_EQ(formatted("%1$@ (right)", "Alt"), "Alt (right)");
  EXPECT_EQ(HotkeyBindingLabel::fnSetText({}), "Fn");
  EXPECT_EQ(HotkeyBindingLabel::fnSetText(HoverModifiers{function | option | command}), "Fn + Alt + Super");
  EXPECT_EQ(HotkeyBindingLabel::functionKeyNumber(122), 1);
  EXPECT_EQ(HotkeyBindingLabel::functionKeyNumber(90), 20);
  EXPECT_EQ(HotkeyBindingLabel::functionKeyNumber(0), std::nullopt);
  EXPECT_EQ(HotkeyBindingLabel::menuText(TriggerRow{std::nullopt, TriggerGesture::hold, 0}), "");
  EXPECT_EQ(HotkeyBindingLabel::gestureLabelKey(TriggerGesture::tapHold), "settings.dictation.trigger.gesture.tapHold");
}

TEST(KeyComboTextTest, LetterAndDigitCodesAreOrderedByName) {
  const std::vector<std::uint32_t> expected{29, 18, 19, 20, 21, 23, 22, 26, 28, 25, 0,  11, 8, 2, 14, 3, 5,  4,
                                            34, 38, 40, 37, 46, 45, 31, 35, 12, 15, 1,  17, 32, 9, 13, 7, 16, 6};
  EXPECT_EQ(KeyComboText::letterAndDigitKeyCodes(), expected);
}

TEST(ShortcutLabelTest, CoreWritesTheDesktopsWords) {
  using Part = ShortcutLabel::Part;
  EXPECT_EQ(ShortcutLabel::text({Part::control, Part::option, Part::space}), "Ctrl+Alt+Space");
  EXPECT_EQ(ShortcutLabel::named("escape"), Part::escape);
  EXPECT_EQ(ShortcutLabel::named("win"), std::nullopt);
}

char* refusingLabel(const char*) { return nullptr; }

TEST(ShortcutLabelTest, LabelTheCoreCannotMakeIsEmptyAndLogged) {
  std::vector<std::string> lines;
  SystemLog::install([&](std::string_view, LogLevel level, std::string_view message) {
    if (level == LogLevel::error) lines.emplace_back(message);
  });
  EXPECT_EQ(ShortcutLabel::text({"control"}, ShortcutLabel::Style::dense, refusingLabel), "");
  EXPECT_EQ(ShortcutLabel::text({"win"}, ShortcutLabel::Style::dense), "");
  SystemLog::install(nullptr);
  EXPECT_EQ(lines.size(), 2u);
}

TEST(SystemShortcutTest, OnlyEnabledShortcutsWithTheComparedBitsCollide) {
  const KeyCombo controlSpace{49, HoverModifiers{control}};
  const SystemShortcut extraBits{60, 49, SystemShortcut::controlBit | 0x1, true};
  const SystemShortcut disabled{61, 49, SystemShortcut::controlBit, false};
  const SystemShortcut otherModifiers{62, 49, SystemShortcut::controlBit | SystemShortcut::optionBit, true};
  const std::vector<SystemShortcut> shortcuts{extraBits, disabled, otherModifiers};
  EXPECT_EQ(SystemShortcut::conflicts(controlSpace, shortcuts), std::vector<SystemShortcut>{extraBits});
  EXPECT_TRUE(SystemShortcut::conflicts({std::nullopt, HoverModifiers{control}}, shortcuts).empty());
}

}  // namespace
}  // namespace zandurex
