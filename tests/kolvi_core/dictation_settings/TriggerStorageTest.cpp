// The trigger table as the settings read it: trigger keys and their
// normalisation, row times, the current stored form and the older one.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"

namespace kolvi {
namespace {

using test::AnswerRow;
using test::kRefused;

class TriggerTable : public testing::TestWithParam<AnswerRow> {};

TEST_P(TriggerTable, Fields) {
  test::expect_fields(test::call(kolvi_dictation_settings_decode, GetParam().request.c_str()), GetParam().fields);
}

constexpr const char* kOptionSpace = R"({"keyCode":49,"kind":"combo","modifiers":["option"]})";
constexpr const char* kOptionControlSpace = R"({"keyCode":49,"kind":"combo","modifiers":["option","control"]})";

const AnswerRow kTimeRows[] = {
    {"ExplicitTimeRoundsUp", R"({"triggers":{"pushToTalk":{"ms":175}}})", {{{"/triggers/pushToTalk/ms", "200"}}}},
    {"ExplicitTimeRoundsDown", R"({"triggers":{"pushToTalk":{"ms":24}}})", {{{"/triggers/pushToTalk/ms", "0"}}}},
    {"ExplicitHalfStepRoundsAway", R"({"triggers":{"pushToTalk":{"ms":25}}})", {{{"/triggers/pushToTalk/ms", "50"}}}},
    {"ExplicitFractionRounds", R"({"triggers":{"pushToTalk":{"ms":74.9}}})", {{{"/triggers/pushToTalk/ms", "50"}}}},
    {"ExplicitTimeToMaximum", R"({"triggers":{"pushToTalk":{"ms":2000}}})", {{{"/triggers/pushToTalk/ms", "1500"}}}},
    {"ExplicitTimeToZero", R"({"triggers":{"pushToTalk":{"ms":-5}}})", {{{"/triggers/pushToTalk/ms", "0"}}}},
    {"ExplicitTimeStringIgnored", R"({"triggers":{"pushToTalk":{"ms":"175"}}})", {{{"/triggers/pushToTalk/ms", "500"}}}},
    {"TapHoldSpaceKeeps180",
     R"({"triggers":{"handsFree":{"key":{"kind":"key","keyCode":49},"gesture":"tapHold","ms":180}}})",
     {{{"/triggers/handsFree/ms", "180"}}}},
    {"TapSpace180Rounds", R"({"triggers":{"handsFree":{"key":{"kind":"key","keyCode":49},"gesture":"tap","ms":180}}})",
     {{{"/triggers/handsFree/ms", "200"}}}},
    {"TapHoldOtherKey180Rounds",
     R"({"triggers":{"handsFree":{"key":{"kind":"key","keyCode":96},"gesture":"tapHold","ms":180}}})",
     {{{"/triggers/handsFree/ms", "200"}}}},
    {"PushToTalkTapHoldSpace180Rounds",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":49},"gesture":"tapHold","ms":180}}})",
     {{{"/triggers/pushToTalk/ms", "200"}}}},
    {"BaseTimeOfSpace", R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":49}}}})",
     {{{"/triggers/pushToTalk/ms", "250"}}}},
    {"BaseTimeOfFunctionKey", R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":96}}}})",
     {{{"/triggers/pushToTalk/ms", "300"}}}},
    {"BaseTimeOfOtherBareKey", R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":0}}}})",
     {{{"/triggers/pushToTalk/ms", "0"}}}},
    {"BaseTimeOfModifier", R"({"triggers":{"pushToTalk":{"key":{"kind":"modifier","side":"rightOption"}}}})",
     {{{"/triggers/pushToTalk/ms", "300"}}}},
    {"ComboWithoutEqualPartnerIsZero",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"combo","keyCode":2,"modifiers":["option"]}}}})",
     {{{"/triggers/pushToTalk/ms", "0"}, {"/triggers/handsFree/ms", "250"}}}},
    {"TapFollowsHoldOnSameKey", R"({"triggers":{"pushToTalk":{"ms":700}}})", {{{"/triggers/handsFree/ms", "700"}}}},
    {"TapHoldWithoutHoldPartnerIs300", R"({"triggers":{"handsFree":{"gesture":"tapHold"},"pushToTalk":{"key":null}}})",
     {{{"/triggers/handsFree/ms", "300"}}}},
    {"SwitchedOffHandsFree", R"({"triggers":{"handsFree":{"key":null}}})",
     {{{"/triggers/pushToTalk/ms", "0"},
       {"/triggers/pushToTalkTranslated/ms", "500"},
       {"/triggers/handsFree", R"({"gesture":"tap","key":null,"ms":250})"},
       {"/triggers/handsFreeTranslated/ms", "500"}}}},
};

INSTANTIATE_TEST_SUITE_P(RowTimes, TriggerTable, testing::ValuesIn(kTimeRows), test::row_name);

const AnswerRow kKeyRows[] = {
    {"ComboModifiersSortedWithoutRepeats",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"combo","keyCode":49,"modifiers":["control","option","option"]}}}})",
     {{{"/triggers/pushToTalk/key", kOptionControlSpace}}}},
    {"ComboWithoutModifiersIsBareKey",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"combo","keyCode":96,"modifiers":[]}}}})",
     {{{"/triggers/pushToTalk/key", R"({"keyCode":96,"kind":"key"})"}}}},
    {"SidedSetOrdered",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifierSetSided","sides":["rightOption","fn","leftCommand"]}}}})",
     {{{"/triggers/pushToTalk/key", R"({"kind":"modifierSetSided","sides":["leftCommand","rightOption","fn"]})"}}}},
    {"ModifierSetSortedWithExtraMembersIgnored",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifierSet","modifiers":["function","shift"],"keyCode":3}}}})",
     {{{"/triggers/pushToTalk/key", R"({"kind":"modifierSet","modifiers":["shift","function"]})"}}}},
    {"AnySideModifier", R"({"triggers":{"pushToTalk":{"key":{"kind":"modifierAnySide","group":"control"}}}})",
     {{{"/triggers/pushToTalk/key", R"({"group":"control","kind":"modifierAnySide"})"}}}},
    {"SetOfOneKeepsDefault",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifierSet","modifiers":["shift","shift"]}}}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"TwoSidesOfOneModifierKeepDefault",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifierSetSided","sides":["leftShift","rightShift"]}}}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"UnknownModifierKeepsDefault",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"combo","keyCode":1,"modifiers":["Option"]}}}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"KeyCodeBeyond32BitsKeepsDefault", R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":4294967296}}}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"NegativeKeyCodeKeepsDefault", R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":-1}}}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"LargestKeyCodeRead", R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":4294967295}}}})",
     {{{"/triggers/pushToTalk/key", R"({"keyCode":4294967295,"kind":"key"})"}}}},
    {"UnknownKindKeepsDefault", R"({"triggers":{"pushToTalk":{"key":{"kind":"chord"}}}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"UnknownGestureIgnored", R"({"triggers":{"pushToTalk":{"gesture":"press"}}})",
     {{{"/triggers/pushToTalk/gesture", R"("hold")"}}}},
    {"RowThatIsNoObjectKeepsDefaults", R"({"triggers":{"pushToTalk":"off"}})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}, {"/triggers/pushToTalk/ms", "500"}}}},
};

INSTANTIATE_TEST_SUITE_P(TriggerKeys, TriggerTable, testing::ValuesIn(kKeyRows), test::row_name);

const AnswerRow kStoredRows[] = {
    {"EmptyTableIsDefault", R"({"triggers":{}})",
     {{{"/triggers",
        R"({"handsFree":{"gesture":"tap","key":{"keyCode":49,"kind":"combo","modifiers":["option"]},"ms":500},)"
        R"("handsFreeTranslated":{"gesture":"tap","key":{"keyCode":49,"kind":"combo","modifiers":["option","control"]},"ms":500},)"
        R"("pushToTalk":{"gesture":"hold","key":{"keyCode":49,"kind":"combo","modifiers":["option"]},"ms":500},)"
        R"("pushToTalkTranslated":{"gesture":"hold","key":{"keyCode":49,"kind":"combo","modifiers":["option","control"]},"ms":500},)"
        R"("send":{"doubleGapMs":400,"key":{"keyCode":49,"kind":"key"},"windowMs":3000},"tapGapMs":300})"}}}},
    {"SendNullSwitchesOff", R"({"triggers":{"send":null}})", {{{"/triggers/send", "null"}}}},
    {"SendUnreadableKeySwitchesOff", R"({"triggers":{"send":{"key":{"kind":"key"}}}})", {{{"/triggers/send", "null"}}}},
    {"SendLimitsClamped",
     R"({"triggers":{"send":{"key":{"kind":"key","keyCode":36},"windowMs":20000,"doubleGapMs":100}}})",
     {{{"/triggers/send", R"({"doubleGapMs":200,"key":{"keyCode":36,"kind":"key"},"windowMs":10000})"}}}},
    {"SendFractionsDefaulted",
     R"({"triggers":{"send":{"key":{"kind":"key","keyCode":36},"windowMs":1500.5,"doubleGapMs":"500"}}})",
     {{{"/triggers/send/windowMs", "3000"}, {"/triggers/send/doubleGapMs", "400"}}}},
    {"TapGapClamped", R"({"triggers":{"tapGapMs":1000}})", {{{"/triggers/tapGapMs", "600"}}}},
    {"TapGapFractionDefaulted", R"({"triggers":{"tapGapMs":250.5}})", {{{"/triggers/tapGapMs", "300"}}}},
    {"TableThatIsNoObjectIsDefault", R"({"triggers":5})", {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"CurrentFormIgnoresOlderMembers",
     R"({"triggers":{},"comboForPlainDictation":{"keyCode":49},"spaceHoldLegacy":true})",
     {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"OlderNullComboTakesDefault", R"({"comboForPlainDictation":null})",
     {{{"/triggers/handsFree/key", kOptionSpace}, {"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"OlderComboWithoutModifiersRefused", R"({"comboForPlainDictation":{"keyCode":49}})", kRefused},
    {"OlderHoldComboUnreadableRefused", R"({"comboForHoldTranslatedDictation":"space"})", kRefused},
    {"OlderSpaceTapHoldAfterTimes",
     R"({"spaceTapHoldLegacy":true,"comboForPlainDictation":{"keyCode":49,"modifiers":2}})",
     {{{"/triggers/handsFree", R"({"gesture":"tapHold","key":{"keyCode":49,"kind":"key"},"ms":180})"},
       {"/triggers/pushToTalk", R"({"gesture":"hold","key":{"keyCode":49,"kind":"combo","modifiers":["option"]},"ms":500})"}}}},
    {"OlderSpaceHold", R"({"spaceHoldLegacy":true})",
     {{{"/triggers/pushToTalk", R"({"gesture":"hold","key":{"keyCode":49,"kind":"key"},"ms":250})"}}}},
    {"OlderSwitchMustBeTrue", R"({"spaceHoldLegacy":"true"})", {{{"/triggers/pushToTalk/key", kOptionSpace}}}},
    {"OlderBareKeyWhenHoldAbsent", R"({"bareKeyForPlainDictation":{"keyCode":96,"modifiers":0}})",
     {{{"/triggers/pushToTalk/key", R"({"keyCode":96,"kind":"key"})"}, {"/triggers/handsFree/key", kOptionSpace}}}},
    {"OlderNullHoldMeansPlain",
     R"({"comboForHoldPlainDictation":null,"bareKeyForPlainDictation":{"keyCode":96},)"
     R"("comboForPlainDictation":{"keyCode":1,"modifiers":8}})",
     {{{"/triggers/pushToTalk/key", R"({"keyCode":1,"kind":"combo","modifiers":["shift"]})"}}}},
    {"OlderFunctionKeyDropsFn", R"({"comboForHoldTranslatedDictation":{"keyCode":122,"modifiers":16}})",
     {{{"/triggers/pushToTalkTranslated/key", R"({"keyCode":122,"kind":"key"})"}}}},
    {"OlderFnOnOtherKeyIsCombo", R"({"comboForHoldTranslatedDictation":{"keyCode":0,"modifiers":16}})",
     {{{"/triggers/pushToTalkTranslated/key", R"({"keyCode":0,"kind":"combo","modifiers":["function"]})"}}}},
    {"OlderFnAloneIsFnModifier", R"({"comboForHoldTranslatedDictation":{"modifiers":16}})",
     {{{"/triggers/pushToTalkTranslated/key", R"({"kind":"modifier","side":"fn"})"}}}},
    {"OlderOneModifierIsAnySide", R"({"comboForTranslatedDictation":{"modifiers":4}})",
     {{{"/triggers/handsFreeTranslated/key", R"({"group":"control","kind":"modifierAnySide"})"}}}},
    {"OlderSeveralModifiersAreASet", R"({"comboForTranslatedDictation":{"modifiers":35}})",
     {{{"/triggers/handsFreeTranslated/key", R"({"kind":"modifierSet","modifiers":["command","option"]})"}}}},
    {"OlderEmptyComboSwitchesRowOff", R"({"comboForTranslatedDictation":{"modifiers":0}})",
     {{{"/triggers/handsFreeTranslated/key", "null"}}}},
    {"OlderKeyCodeBeyond32BitsSwitchesRowOff", R"({"comboForTranslatedDictation":{"keyCode":4294967296,"modifiers":2}})",
     {{{"/triggers/handsFreeTranslated/key", "null"}}}},
};

INSTANTIATE_TEST_SUITE_P(StoredForms, TriggerTable, testing::ValuesIn(kStoredRows), test::row_name);

}  // namespace
}  // namespace kolvi
