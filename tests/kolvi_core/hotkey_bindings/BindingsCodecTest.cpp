// The hotkey bindings document: defaults, older settings taken over, the
// stored file read back and normalised, and the choices of its screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"

namespace kolvi {
namespace {

using test::kRefused;

constexpr const char* kPasteLastDefault = R"({"keyCode":9,"kind":"combo","modifiers":["command","control"]})";
constexpr const char* kHoverHoldDefault =
    R"({"gesture":"hold","key":{"kind":"modifierSet","modifiers":["command","option"]},"ms":0})";

struct DecodeRow {
  std::string name;
  std::optional<std::string> stored;  // nothing: NULL
  std::optional<std::string> legacy;
  test::Fields fields;
};

void PrintTo(const DecodeRow& row, std::ostream* out) { *out << row.name; }

std::optional<std::string> decode(const std::optional<std::string>& stored, const std::optional<std::string>& legacy) {
  char* answer = kolvi_hotkey_bindings_decode(stored ? stored->c_str() : nullptr, legacy ? legacy->c_str() : nullptr);
  if (answer == nullptr) return std::nullopt;
  std::string copy(answer);
  kolvi_string_free(answer);
  return copy;
}

class BindingsDecode : public testing::TestWithParam<DecodeRow> {};

TEST_P(BindingsDecode, Fields) { test::expect_fields(decode(GetParam().stored, GetParam().legacy), GetParam().fields); }

const DecodeRow kDecodeRows[] = {
    {"BothNull",
     std::nullopt,
     std::nullopt,
     {{{"/pasteLast", R"({"gesture":"tap","key":{"keyCode":9,"kind":"combo","modifiers":["command","control"]},"ms":250})"},
       {"/reportLast/key", R"({"keyCode":11,"kind":"combo","modifiers":["command","option","control"]})"},
       {"/subtitles/key", R"({"keyCode":1,"kind":"combo","modifiers":["option","shift"]})"},
       {"/meeting/key", R"({"keyCode":46,"kind":"combo","modifiers":["command","shift"]})"},
       {"/hoverHold", kHoverHoldDefault},
       {"/keyboardConvert/key", R"({"kind":"modifierSet","modifiers":["control","function"]})"},
       {"/templatePicker", R"({"gesture":"tap","key":null,"ms":250})"},
       {"/hoverToggle/key", "null"},
       {"/keyboardToggle/key", "null"},
       {"/keyboardUndo/key", "null"}}}},
    {"StoredEmptyTakesHoverMaskFromLegacy", "{}", R"({"modifiers":2,"comboForCopyLastDictation":null})",
     {{{"/hoverHold/key", R"({"group":"option","kind":"modifierAnySide"})"}, {"/pasteLast/key", kPasteLastDefault}}}},
    {"StoredNullHoverBeatsLegacy", R"({"hoverHold":null})", R"({"modifiers":2})", {{{"/hoverHold", kHoverHoldDefault}}}},
    {"BrokenLegacyBesideStoredIgnored", "{}", R"({"modifiers":2} x)", {{{"/hoverHold", kHoverHoldDefault}}}},
    {"LegacyMaskFractionIgnored", "{}", R"({"modifiers":2.0})", {{{"/hoverHold", kHoverHoldDefault}}}},
    {"LegacyMaskZeroIgnored", "{}", R"({"modifiers":0})", {{{"/hoverHold", kHoverHoldDefault}}}},
    {"LegacyMaskOfSeveralModifiers", std::nullopt, R"({"modifiers":12})",
     {{{"/hoverHold/key", R"({"kind":"modifierSet","modifiers":["control","shift"]})"}}}},
    {"LegacyNullUnbinds", std::nullopt, R"({"comboForCopyLastDictation":null})", {{{"/pasteLast/key", "null"}}}},
    {"LegacyUnreadableTakesDefault", std::nullopt, R"({"comboForCopyLastDictation":5})",
     {{{"/pasteLast/key", kPasteLastDefault}}}},
    {"LegacyCombinationTakenOver", std::nullopt, R"({"hotkey":{"keyCode":46,"modifiers":2},"toggleCombo":{"modifiers":8}})",
     {{{"/meeting/key", R"({"keyCode":46,"kind":"combo","modifiers":["option"]})"},
       {"/keyboardToggle/key", R"({"group":"shift","kind":"modifierAnySide"})"}}}},
    {"LegacyUndoNested", std::nullopt, R"({"undo":{"combo":{"keyCode":6,"modifiers":1}}})",
     {{{"/keyboardUndo/key", R"({"keyCode":6,"kind":"combo","modifiers":["command"]})"}}}},
    {"LegacyUndoWithoutComboTakesDefault", std::nullopt, R"({"undo":{"kind":"doubleShift"}})",
     {{{"/keyboardUndo/key", "null"}}}},
    {"LegacyForbiddenBareKeyUnbinds", std::nullopt, R"({"startStopCombo":{"keyCode":0,"modifiers":0}})",
     {{{"/subtitles/key", "null"}}}},
    {"LegacyIgnoredBesideStored", "{}", R"({"comboForCopyLastDictation":null,"hotkey":{"modifiers":8}})",
     {{{"/pasteLast/key", kPasteLastDefault}}}},
    {"StoredNotJsonRefused", "{", R"({})", kRefused},
    {"LegacyAloneNotJsonRefused", std::nullopt, "{", kRefused},
};

INSTANTIATE_TEST_SUITE_P(HotkeyBindings, BindingsDecode, testing::ValuesIn(kDecodeRows),
                         [](const auto& info) { return info.param.name; });

// ---- the stored document, normalised ----

class BindingsEncode : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(BindingsEncode, Fields) {
  test::expect_fields(test::call(kolvi_hotkey_bindings_encode, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kEncodeRows[] = {
    {"NullKeyUnbinds", R"({"pasteLast":{"key":null}})", {{{"/pasteLast/key", "null"}}}},
    {"StringKeyKeepsDefault", R"({"pasteLast":{"key":"⌘V"}})", {{{"/pasteLast/key", kPasteLastDefault}}}},
    {"MemberThatIsNoObjectChangesNothing", R"({"pasteLast":"off"})", {{{"/pasteLast/key", kPasteLastDefault}}}},
    {"ForbiddenBareKeyUnbinds", R"({"meeting":{"key":{"kind":"key","keyCode":0}}})", {{{"/meeting/key", "null"}}}},
    {"AllowedBareKeyKept", R"({"meeting":{"key":{"kind":"key","keyCode":49}}})",
     {{{"/meeting/key", R"({"keyCode":49,"kind":"key"})"}}}},
    {"KeyNormalised", R"({"templatePicker":{"key":{"kind":"combo","keyCode":17,"modifiers":["shift","command","shift"]}}})",
     {{{"/templatePicker/key", R"({"keyCode":17,"kind":"combo","modifiers":["command","shift"]})"}}}},
    {"GestureReplaced", R"({"pasteLast":{"gesture":"tapHold"}})", {{{"/pasteLast/gesture", R"("tapHold")"}}}},
    {"UnknownGestureKept", R"({"pasteLast":{"gesture":"Hold"}})", {{{"/pasteLast/gesture", R"("tap")"}}}},
    {"Ms333", R"({"pasteLast":{"ms":333}})", {{{"/pasteLast/ms", "350"}}}},
    {"Ms325", R"({"pasteLast":{"ms":325}})", {{{"/pasteLast/ms", "350"}}}},
    {"Ms324", R"({"pasteLast":{"ms":324}})", {{{"/pasteLast/ms", "300"}}}},
    {"MsNegative", R"({"pasteLast":{"ms":-5}})", {{{"/pasteLast/ms", "0"}}}},
    {"MsAboveMaximum", R"({"pasteLast":{"ms":2000}})", {{{"/pasteLast/ms", "1500"}}}},
    {"MsStringDefaulted", R"({"pasteLast":{"ms":"300"}})", {{{"/pasteLast/ms", "250"}}}},
    {"HoverHoldMsStringDefaultsToZero", R"({"hoverHold":{"ms":"300"}})", {{{"/hoverHold/ms", "0"}}}},
    {"UnknownMembersDropped", R"({"dictation":{"ms":100},"pasteLast":{"ms":100}})",
     {{{"", R"({"hoverHold":)" + std::string(kHoverHoldDefault) +
                R"(,"hoverToggle":{"gesture":"tap","key":null,"ms":250},)"
                R"("keyboardConvert":{"gesture":"tap","key":{"kind":"modifierSet","modifiers":["control","function"]},"ms":250},)"
                R"("keyboardToggle":{"gesture":"tap","key":null,"ms":250},"keyboardUndo":{"gesture":"tap","key":null,"ms":250},)"
                R"("meeting":{"gesture":"tap","key":{"keyCode":46,"kind":"combo","modifiers":["command","shift"]},"ms":250},)"
                R"("pasteLast":{"gesture":"tap","key":{"keyCode":9,"kind":"combo","modifiers":["command","control"]},"ms":100},)"
                R"("reportLast":{"gesture":"tap","key":{"keyCode":11,"kind":"combo","modifiers":["command","option","control"]},"ms":250},)"
                R"("subtitles":{"gesture":"tap","key":{"keyCode":1,"kind":"combo","modifiers":["option","shift"]},"ms":250},)"
                R"("templatePicker":{"gesture":"tap","key":null,"ms":250}})"}}}},
    {"JsonThatIsNoObjectGivesDefaults", R"([1])", {{{"/hoverHold", kHoverHoldDefault}}}},
    {"NotJsonRefused", R"({"pasteLast":)", kRefused},
};

INSTANTIATE_TEST_SUITE_P(HotkeyBindings, BindingsEncode, testing::ValuesIn(kEncodeRows), test::row_name);

TEST(HotkeyBindings, DefaultsAreTheDecodeOfNothing) {
  EXPECT_EQ(test::call_constant(kolvi_hotkey_bindings_defaults), decode(std::nullopt, std::nullopt));
  EXPECT_EQ(kolvi_hotkey_bindings_encode(nullptr), nullptr);
}

// ---- choices, hover mask and per-system defaults ----

class BindingsChoices : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(BindingsChoices, TapDelay) {
  test::expect_fields(test::call(kolvi_hotkey_bindings_choices, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kChoiceRows[] = {
    {"AboveRange", R"({"tapGapMs":1000})", {{{"/tapDelayMs", "600"}}}},
    {"BelowRange", R"({"tapGapMs":100})", {{{"/tapDelayMs", "150"}}}},
    {"Absent", R"({})", {{{"/tapDelayMs", "300"}}}},
    {"Fraction", R"({"tapGapMs":250.5})", {{{"/tapDelayMs", "300"}}}},
    {"NotAnObject", R"(7)", {{{"/tapDelayMs", "300"}}}},
    {"ConstantMembers", R"({"tapGapMs":400})",
     {{{"/tapDelayMs", "400"},
       {"/gestures", R"(["tap","hold","tapHold"])"},
       {"/row", R"({"max":1500,"min":0})"},
       {"/step", "50"},
       {"/keyboardReportCombo", R"({"keyCode":40,"modifiers":7})"},
       {"/functionKeyCodes", "[122,120,99,118,96,97,98,100,101,109,103,111,105,107,113,106,64,79,80,90]"},
       {"/actions/5", R"({"id":"hoverHold","keyKinds":["combo","key","modifier","modifierAnySide","modifierSet",)"
                      R"("modifierSetSided"],"kind":"whileHeld"})"},
       {"/actions/9/id", R"("templatePicker")"}}}},
    {"NotJsonRefused", R"(tapGapMs)", kRefused},
};

INSTANTIATE_TEST_SUITE_P(HotkeyBindings, BindingsChoices, testing::ValuesIn(kChoiceRows), test::row_name);

struct TextRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

class HoverModifiers : public testing::TestWithParam<TextRow> {};

TEST_P(HoverModifiers, Mask) {
  EXPECT_EQ(test::call(kolvi_hotkey_bindings_hover_modifiers, GetParam().request.c_str()), GetParam().answer);
}

const TextRow kHoverRows[] = {
    {"ModifierSet", R"({"kind":"modifierSet","modifiers":["option","command"]})", "3"},
    {"AnySide", R"({"kind":"modifierAnySide","group":"shift"})", "8"},
    {"FnSide", R"({"kind":"modifier","side":"fn"})", "16"},
    {"OtherSideHasNoLegacyForm", R"({"kind":"modifier","side":"leftShift"})", "null"},
    {"SidedSet", R"({"kind":"modifierSetSided","sides":["rightOption","fn","leftCommand"]})", "19"},
    {"ComboIsNotModifiersOnly", R"({"kind":"combo","keyCode":9,"modifiers":["command"]})", "null"},
    {"BareKeyIsNotModifiersOnly", R"({"kind":"key","keyCode":49})", "null"},
    {"UnreadableKey", R"({"kind":"modifierSet","modifiers":["option"]})", "null"},
    {"NotJson", R"({"kind")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(HotkeyBindings, HoverModifiers, testing::ValuesIn(kHoverRows),
                         [](const auto& info) { return info.param.name; });

class SystemDefaults : public testing::TestWithParam<TextRow> {};

TEST_P(SystemDefaults, Actions) { EXPECT_EQ(test::call(kolvi_hotkey_defaults, GetParam().request.c_str()), GetParam().answer); }

constexpr const char* kMacActions =
    R"({"actions":[{"action":"plainDictation","key":"space","modifiers":2},)"
    R"({"action":"translatedDictation","key":"space","modifiers":6},{"action":"copyLastDictation","key":"v","modifiers":5},)"
    R"({"action":"promptDictation","key":"p","modifiers":3},{"action":"meeting","key":"m","modifiers":9}]})";

const TextRow kSystemRows[] = {
    {"Macos", R"({"system":"macos"})", kMacActions},
    {"LinuxKeepsMacLayout", R"({"system":"linux"})", kMacActions},
    {"Windows", R"({"system":"windows"})",
     R"({"actions":[{"action":"plainDictation","key":"d","modifiers":6},)"
     R"({"action":"translatedDictation","key":"t","modifiers":6},{"action":"copyLastDictation","key":"v","modifiers":6},)"
     R"({"action":"promptDictation","key":"p","modifiers":6},{"action":"meeting","key":"m","modifiers":6}]})"},
    {"CapitalisedRefused", R"({"system":"MacOS"})", std::nullopt},
    {"NumberRefused", R"({"system":1})", std::nullopt},
    {"MissingRefused", R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(HotkeyBindings, SystemDefaults, testing::ValuesIn(kSystemRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
