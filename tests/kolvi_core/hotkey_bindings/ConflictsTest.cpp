// Which bound keys collide, and how the answer names them.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class Conflicts : public testing::TestWithParam<Row> {};

TEST_P(Conflicts, Found) {
  EXPECT_EQ(test::call(kolvi_hotkey_bindings_conflicts, GetParam().request.c_str()), GetParam().answer);
}

#define SHIFT_COMMAND_V R"({"kind":"combo","keyCode":9,"modifiers":["command","shift"]})"
#define RIGHT_OPTION R"({"kind":"modifier","side":"rightOption"})"
#define COMMAND_OPTION R"({"kind":"modifierSet","modifiers":["command","option"]})"
#define ANY_OPTION R"({"kind":"modifierAnySide","group":"option"})"
#define ANY_SHIFT R"({"kind":"modifierAnySide","group":"shift"})"

// Assignments are visited in action order (pasteLast, reportLast, subtitles,
// meeting, …, hoverHold, …), then the triggers, then older shortcuts.
const Row kRows[] = {
    // Pairs of ordinary assignments.
    {"SameKeySameGesture",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"},)"
     R"("reportLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"}}})",
     R"([{"action":"pasteLast","reason":"duplicateKeyGesturePair"},{"action":"reportLast","reason":"duplicateKeyGesturePair"}])"},
    {"SameKeyOtherGesture",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"},)"
     R"("reportLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tapHold"}}})",
     "[]"},
    {"BindingWithoutGestureTakesNoPart",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(},"reportLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"}}})",
     "[]"},
    {"SendBesideHandsFree",
     R"({"triggers":{"handsFree":{"key":)" RIGHT_OPTION R"(,"gesture":"tap"},"send":{"key":)" RIGHT_OPTION R"(}}})", "[]"},
    {"SendBesideAnAction",
     R"({"bindings":{"meeting":{"key":)" RIGHT_OPTION R"(,"gesture":"hold"}},"triggers":{"send":{"key":)" RIGHT_OPTION R"(}}})",
     R"([{"action":"meeting","reason":"sendShortcutConflict"},{"action":"send","reason":"sendShortcutConflict"}])"},
    {"SideMatchesAnySide",
     R"({"bindings":{"meeting":{"key":)" RIGHT_OPTION R"(,"gesture":"tap"},"subtitles":{"key":)" ANY_OPTION R"(,"gesture":"tap"}}})",
     R"([{"action":"subtitles","reason":"duplicateKeyGesturePair"},{"action":"meeting","reason":"duplicateKeyGesturePair"}])"},
    {"HeldSetInsideCombination",
     R"({"bindings":{"hoverHold":{"key":)" COMMAND_OPTION R"(,"gesture":"hold"},)"
     R"("pasteLast":{"key":{"kind":"combo","keyCode":9,"modifiers":["option","command"]},"gesture":"tap"}}})",
     R"([{"action":"pasteLast","reason":"modifierSubset"},{"action":"hoverHold","reason":"modifierSubset"}])"},
    {"TappedSetInsideCombination",
     R"({"bindings":{"hoverHold":{"key":)" COMMAND_OPTION R"(,"gesture":"tap"},)"
     R"("pasteLast":{"key":{"kind":"combo","keyCode":9,"modifiers":["option","command"]},"gesture":"tap"}}})",
     "[]"},
    {"SetAndTappedModifier",
     R"({"bindings":{"hoverHold":{"key":)" COMMAND_OPTION R"(,"gesture":"hold"},"meeting":{"key":)" ANY_OPTION R"(,"gesture":"tap"}}})",
     "[]"},
    {"SetAndHeldModifier",
     R"({"bindings":{"hoverHold":{"key":)" COMMAND_OPTION R"(,"gesture":"hold"},"meeting":{"key":)" ANY_OPTION R"(,"gesture":"hold"}}})",
     R"([{"action":"meeting","reason":"modifierSubset"},{"action":"hoverHold","reason":"modifierSubset"}])"},
    {"NestedSets",
     R"({"bindings":{"hoverHold":{"key":)" COMMAND_OPTION R"(,"gesture":"hold"},)"
     R"("keyboardConvert":{"key":{"kind":"modifierSet","modifiers":["command","option","shift"]},"gesture":"tap"}}})",
     R"([{"action":"hoverHold","reason":"modifierSubset"},{"action":"keyboardConvert","reason":"modifierSubset"}])"},
    {"EqualSetsAreADuplicate",
     R"({"bindings":{"hoverHold":{"key":)" COMMAND_OPTION R"(,"gesture":"hold"},"keyboardConvert":{"key":)" COMMAND_OPTION R"(,"gesture":"hold"}}})",
     R"([{"action":"hoverHold","reason":"duplicateKeyGesturePair"},{"action":"keyboardConvert","reason":"duplicateKeyGesturePair"}])"},
    {"SidedSetAndItsSide",
     R"({"bindings":{"hoverHold":{"key":{"kind":"modifierSetSided","sides":["leftCommand","rightOption"]},"gesture":"tap"},)"
     R"("meeting":{"key":)" RIGHT_OPTION R"(,"gesture":"tap"}}})",
     R"([{"action":"meeting","reason":"modifierSubset"},{"action":"hoverHold","reason":"modifierSubset"}])"},
    {"SidedSetAndOtherSide",
     R"({"bindings":{"hoverHold":{"key":{"kind":"modifierSetSided","sides":["leftCommand","rightOption"]},"gesture":"tap"},)"
     R"("meeting":{"key":{"kind":"modifier","side":"leftOption"},"gesture":"tap"}}})",
     "[]"},
    {"SidedSetInsideLargerSidedSet",
     R"({"bindings":{"hoverHold":{"key":{"kind":"modifierSetSided","sides":["leftCommand","rightOption"]},"gesture":"tap"},)"
     R"("meeting":{"key":{"kind":"modifierSetSided","sides":["leftCommand","rightOption","leftShift"]},"gesture":"tap"}}})",
     R"([{"action":"meeting","reason":"modifierSubset"},{"action":"hoverHold","reason":"modifierSubset"}])"},
    {"LegacyRawCombinationsMatch",
     R"({"legacyShortcuts":[{"action":"oldA","combo":{"keyCode":4294967296,"modifiers":1}},)"
     R"({"action":"oldB","combo":{"keyCode":4294967296,"modifiers":1}}]})",
     R"([{"action":"oldA","reason":"duplicateKeyGesturePair"},{"action":"oldB","reason":"duplicateKeyGesturePair"}])"},
    {"LegacyConvertedAgainstBinding",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"}},)"
     R"("legacyShortcuts":[{"action":"clipboard","combo":{"keyCode":9,"modifiers":9}},{"action":"empty","combo":{"modifiers":0}},)"
     R"({"action":"broken","combo":{"keyCode":9.0,"modifiers":9}}]})",
     R"([{"action":"pasteLast","reason":"duplicateKeyGesturePair"},{"action":"clipboard","reason":"duplicateKeyGesturePair"}])"},
    {"ForbiddenBareKeyTakesNoPart",
     R"({"bindings":{"pasteLast":{"key":{"kind":"key","keyCode":0},"gesture":"tap"},"meeting":{"key":{"kind":"key","keyCode":0},"gesture":"tap"}}})",
     "[]"},
    // Reserved keys.
    {"DoubleShiftUndo",
     R"({"bindings":{"meeting":{"key":)" ANY_SHIFT R"(,"gesture":"tap"},"keyboardUndo":{"key":)" ANY_SHIFT R"(,"gesture":"tap"}},)"
     R"("context":{"undoKind":"doubleShift"}})",
     R"([{"action":"meeting","reason":"doubleModifierUndo"}])"},
    {"DoubleShiftUndoChecked",
     R"({"bindings":{"meeting":{"key":)" ANY_SHIFT R"(,"gesture":"tap"}},"context":{"undoKind":"doubleShift"},"checking":"meeting"})",
     R"([{"action":"keyboardUndo","reason":"doubleModifierUndo"}])"},
    {"UndoIgnoresPlainSetHoldingIt",
     R"({"bindings":{"hoverHold":{"key":{"kind":"modifierSet","modifiers":["shift","command"]},"gesture":"hold"}},)"
     R"("context":{"undoKind":"doubleShift"}})",
     "[]"},
    {"UndoOfComboKindReservesNothing",
     R"({"bindings":{"meeting":{"key":)" ANY_SHIFT R"(,"gesture":"tap"}},"context":{"undoKind":"combo"}})", "[]"},
    {"StickyKeysOnLeftShift",
     R"({"bindings":{"meeting":{"key":{"kind":"modifier","side":"leftShift"},"gesture":"tap"}},"context":{"stickyKeysShortcut":true}})",
     R"([{"action":"meeting","reason":"stickyKeysFiveShifts"}])"},
    {"KeyboardReportNeedsActiveForSets",
     R"({"bindings":{"hoverHold":{"key":{"kind":"modifierSet","modifiers":["command","option","control"]},"gesture":"hold"}},)"
     R"("context":{"smartKeyboardVisible":true}})",
     "[]"},
    {"KeyboardReportActiveSet",
     R"({"bindings":{"hoverHold":{"key":{"kind":"modifierSet","modifiers":["command","option","control"]},"gesture":"hold"}},)"
     R"("context":{"smartKeyboardVisible":true,"keyboardReportActive":true}})",
     R"([{"action":"hoverHold","reason":"keyboardReportReserved"}])"},
    {"KeyboardReportExactCombination",
     R"({"bindings":{"pasteLast":{"key":{"kind":"combo","keyCode":40,"modifiers":["control","option","command"]},"gesture":"tap"}},)"
     R"("context":{"smartKeyboardVisible":true}})",
     R"([{"action":"pasteLast","reason":"keyboardReportReserved"}])"},
    {"SystemDictationOnCommand",
     R"({"bindings":{"meeting":{"key":{"kind":"modifier","side":"rightCommand"},"gesture":"tap"}},)"
     R"("context":{"appleDictation":{"kind":"modifierAnySide","group":"command"}}})",
     R"([{"action":"meeting","reason":"appleDictationDoubleModifier"}])"},
    {"SystemDictationOnOptionReservesNothing",
     R"({"bindings":{"meeting":{"key":)" ANY_OPTION R"(,"gesture":"tap"}},"context":{"appleDictation":)" ANY_OPTION R"(}})",
     "[]"},
    {"GlobeAndHeldSetWithFn",
     R"({"bindings":{"keyboardConvert":{"key":{"kind":"modifierSet","modifiers":["control","function"]},"gesture":"tap"}},)"
     R"("context":{"globePress":true}})",
     R"([{"action":"keyboardConvert","reason":"globePress"}])"},
    {"GlobeDoesNotMatchAnySide",
     R"({"bindings":{"meeting":{"key":{"kind":"modifierAnySide","group":"control"},"gesture":"tap"}},"context":{"globePress":true}})",
     "[]"},
    // Reporting with "checking".
    {"CheckingReportsCounterpartsOnce",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"}},"checking":"pasteLast",)"
     R"("legacyShortcuts":[{"action":"old","combo":{"keyCode":9,"modifiers":9}},{"action":"old","combo":{"keyCode":9,"modifiers":9}}]})",
     R"([{"action":"old","reason":"duplicateKeyGesturePair"}])"},
    {"CheckingAsSecondOfPair",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"},"reportLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"}},)"
     R"("checking":"reportLast"})",
     R"([{"action":"pasteLast","reason":"duplicateKeyGesturePair"}])"},
    {"CheckingOtherNameReportsNothing",
     R"({"bindings":{"pasteLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"},"reportLast":{"key":)" SHIFT_COMMAND_V R"(,"gesture":"tap"}},)"
     R"("checking":"meeting"})",
     "[]"},
    // Degrading requests.
    {"NotAnObject", R"([])", "[]"},
    {"MembersOfWrongTypes", R"({"bindings":1,"triggers":"x","legacyShortcuts":{},"context":[]})", "[]"},
    {"NotJson", R"({"bindings")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(HotkeyBindings, Conflicts, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
