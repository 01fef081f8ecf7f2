// The small rules at the end of a dictation.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  test::RequestFunction function;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class InsertionRules : public testing::TestWithParam<Row> {};

TEST_P(InsertionRules, Answer) { EXPECT_EQ(test::call(GetParam().function, GetParam().request.c_str()), GetParam().answer); }

const Row kRows[] = {
    {"Pasted", kolvi_dictation_insertion, R"({"outcome":"pasted"})",
     R"({"hudMessageKey":null,"outcome":"pasted","remembersText":true})"},
    {"ClipboardWithPasteLastHotkey", kolvi_dictation_insertion, R"({"outcome":"clipboardOnly","hasPasteLastHotkey":true})",
     R"({"hudMessageKey":"hud.insertNoField","outcome":"clipboardOnly","remembersText":true})"},
    {"ClipboardWithoutHotkey", kolvi_dictation_insertion, R"({"outcome":"clipboardOnly"})",
     R"({"hudMessageKey":"hud.insertClipboardOnly","outcome":"clipboardOnly","remembersText":true})"},
    {"ClipboardHotkeyNotTrue", kolvi_dictation_insertion, R"({"outcome":"clipboardOnly","hasPasteLastHotkey":1})",
     R"({"hudMessageKey":"hud.insertClipboardOnly","outcome":"clipboardOnly","remembersText":true})"},
    {"Failed", kolvi_dictation_insertion, R"({"outcome":"failed"})",
     R"({"hudMessageKey":"hud.insertFailed","outcome":null,"remembersText":true})"},
    {"SecureInputForgetsText", kolvi_dictation_insertion, R"({"outcome":"blockedBySecureInput"})",
     R"({"hudMessageKey":"hud.insertSecureInput","outcome":null,"remembersText":false})"},
    {"OutcomeOtherCaseRefused", kolvi_dictation_insertion, R"({"outcome":"Pasted"})", std::nullopt},

    {"CaretAtEndFollows", kolvi_end_insert_selection,
     R"({"selectionStart":10,"selectionLength":0,"oldLength":10,"insertedLength":5})",
     R"({"selectionLength":0,"selectionStart":15})"},
    {"SelectionAtEndStays", kolvi_end_insert_selection,
     R"({"selectionStart":10,"selectionLength":2,"oldLength":10,"insertedLength":5})",
     R"({"selectionLength":2,"selectionStart":10})"},
    {"CaretInsideStays", kolvi_end_insert_selection,
     R"({"selectionStart":3,"selectionLength":0,"oldLength":10,"insertedLength":5})",
     R"({"selectionLength":0,"selectionStart":3})"},
    {"CaretBeyondEndFollows", kolvi_end_insert_selection,
     R"({"selectionStart":12,"selectionLength":0,"oldLength":10,"insertedLength":5})",
     R"({"selectionLength":0,"selectionStart":15})"},
    {"NegativeRefused", kolvi_end_insert_selection,
     R"({"selectionStart":-1,"selectionLength":0,"oldLength":10,"insertedLength":5})", std::nullopt},
    {"FractionRefused", kolvi_end_insert_selection,
     R"({"selectionStart":3.0,"selectionLength":0,"oldLength":10,"insertedLength":5})", std::nullopt},
    {"NewEndBeyondInt64Refused", kolvi_end_insert_selection,
     R"({"selectionStart":9223372036854775807,"selectionLength":0,"oldLength":9223372036854775807,"insertedLength":1})",
     std::nullopt},

    {"HintEligibleOnly", kolvi_first_dictation_hint, R"({"eligible":true})",
     R"({"completionLine":true,"menuRow":true,"panel":false})"},
    {"HintModelReady", kolvi_first_dictation_hint, R"({"eligible":true,"modelReady":true})",
     R"({"completionLine":true,"menuRow":true,"panel":true})"},
    {"HintAfterFirstDictation", kolvi_first_dictation_hint, R"({"eligible":true,"modelReady":true,"hasDictated":true})",
     R"({"completionLine":false,"menuRow":false,"panel":false})"},
    {"HintDuringOnboarding", kolvi_first_dictation_hint, R"({"eligible":true,"modelReady":true,"onboardingOpen":true})",
     R"({"completionLine":true,"menuRow":false,"panel":false})"},
    {"HintEmpty", kolvi_first_dictation_hint, R"({})", R"({"completionLine":false,"menuRow":false,"panel":false})"},
    {"HintStringRefused", kolvi_first_dictation_hint, R"({"eligible":"yes"})", std::nullopt},

    {"MicrophonePresent", kolvi_dictation_microphone, R"({"availableUIDs":["a","b"],"preferred":"b"})",
     R"({"fellBack":false,"resolvedUID":"b"})"},
    {"MicrophoneEmptyPreferred", kolvi_dictation_microphone, R"({"availableUIDs":["a"],"preferred":""})",
     R"({"fellBack":false,"resolvedUID":null})"},
    {"MicrophoneGone", kolvi_dictation_microphone, R"({"availableUIDs":[],"preferred":"b"})",
     R"({"fellBack":true,"resolvedUID":null})"},
    {"MicrophoneNonStringEntriesNeverMatch", kolvi_dictation_microphone, R"({"availableUIDs":[1,null],"preferred":"1"})",
     R"({"fellBack":true,"resolvedUID":null})"},
    {"MicrophoneListMissingRefused", kolvi_dictation_microphone, R"({"preferred":"b"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(DictationInsertion, InsertionRules, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(PasteConfirmation, ConstantTable) {
  EXPECT_EQ(test::call_constant(kolvi_paste_confirmation),
            R"({"attempts":15,"restoreDelayMilliseconds":250,"stepMilliseconds":100})");
}

}  // namespace
}  // namespace kolvi
