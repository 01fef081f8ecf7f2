// The problems listed beside the trigger rows ("triggerConflicts").
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"

namespace kolvi {
namespace {

class TriggerConflicts : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(TriggerConflicts, Listed) {
  test::expect_fields(test::call(kolvi_dictation_settings_decode, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kRows[] = {
    {"DefaultTableHasNone", R"({})", {{{"/triggerConflicts", "[]"}}}},
    {"SameKeySameGesture",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":49}},)"
     R"("handsFree":{"key":{"kind":"key","keyCode":49},"gesture":"hold"}}})",
     {{{"/triggerConflicts", R"([{"kind":"duplicateKeyGesturePair","rows":["pushToTalk","handsFree"]}])"}}}},
    {"ShortHoldBesideTap",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifier","side":"rightOption"},"ms":100},)"
     R"("handsFree":{"key":{"kind":"modifierAnySide","group":"option"},"ms":100}}})",
     {{{"/triggerConflicts", R"([{"kind":"holdMsBelowMinimum","minimumMs":150,"row":"pushToTalk"}])"}}}},
    {"ShortHoldAndLongerTap",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifier","side":"rightOption"},"ms":100},)"
     R"("handsFree":{"key":{"kind":"modifierAnySide","group":"option"},"ms":250}}})",
     {{{"/triggerConflicts", R"([{"kind":"holdMsBelowMinimum","minimumMs":150,"row":"pushToTalk"},)"
                             R"({"holdRow":"pushToTalk","kind":"tapMsExceedsHold","row":"handsFree"}])"}}}},
    {"HoldAtMinimumAndEqualTap",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifier","side":"rightOption"},"ms":150},)"
     R"("handsFree":{"key":{"kind":"modifier","side":"rightOption"},"ms":150}}})",
     {{{"/triggerConflicts", "[]"}}}},
    {"FnMatchesNoGroup",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"modifier","side":"fn"},"ms":100},)"
     R"("handsFree":{"key":{"kind":"modifierAnySide","group":"command"},"ms":300}}})",
     {{{"/triggerConflicts", "[]"}}}},
    {"ForbiddenBareKeysRowThenSend",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":0}},"send":{"key":{"kind":"key","keyCode":0}}}})",
     {{{"/triggerConflicts", R"([{"kind":"invalidBareKey","row":"pushToTalk"},{"kind":"invalidSendBareKey"}])"}}}},
    {"RowsWithoutKeyTakeNoPart",
     R"({"triggers":{"pushToTalk":{"key":null,"ms":0},"handsFree":{"key":null,"gesture":"hold"}}})",
     {{{"/triggerConflicts", "[]"}}}},
    {"TapHoldIsNotATap",
     R"({"triggers":{"pushToTalk":{"key":{"kind":"key","keyCode":96},"ms":100},)"
     R"("handsFree":{"key":{"kind":"key","keyCode":96},"gesture":"tapHold","ms":600}}})",
     {{{"/triggerConflicts", R"([{"kind":"holdMsBelowMinimum","minimumMs":150,"row":"pushToTalk"}])"}}}},
};

INSTANTIATE_TEST_SUITE_P(DictationSettings, TriggerConflicts, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
