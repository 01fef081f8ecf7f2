#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class WindowEvent : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(WindowEvent, Answers) {
  test::expect_fields(test::call(kolvi_usage_window_event, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kRows[] = {
    {"OnlyBuildIsEmpty", R"({"build":"1.2.0","windowSeconds":299.6})",
     test::Fields{{{"", R"({"event":{"build":"1.2.0","windowSeconds":300},"isEmpty":true})"}}}},
    {"PlainDictationGroup", R"({"build":"b","windowSeconds":300,"model":"m","plainDictation":{"count":2}})",
     test::Fields{
         {{"",
           R"({"event":{"build":"b","dictation":{"plain":{"count":2}},"model":"m","windowSeconds":300},"isEmpty":false})"}}}},
    {"EmptyMapLeftOutFilledCopied",
     R"({"build":"b","plainDictation":{"count":1},"dictationByLanguage":{},"dictationByMode":{"plain":3}})",
     test::Fields{
         {{"/event/dictation", R"({"byMode":{"plain":3},"plain":{"count":1}})"}, {"/event/windowSeconds", "0"}}}},
    {"KeyboardKindsCountedUndoneApart",
     R"({"build":"b","keyboardByKind":{"layout":3,"undone":2,"typo":0,"other":5,"letter":1.0}})",
     test::Fields{{{"/event/keyboard", R"({"byKind":{"layout":3,"undone":2},"count":3})"}, {"/isEmpty", "false"}}}},
    {"OnlyUndoneIsNotEmpty", R"({"build":"b","keyboardByKind":{"undone":4}})",
     test::Fields{{{"/event/keyboard", R"({"byKind":{"undone":4},"count":0})"}, {"/isEmpty", "false"}}}},
    {"KeyboardCountsCapped", R"({"build":"b","keyboardByKind":{"layout":900000000,"typo":2000000000}})",
     test::Fields{{{"/event/keyboard", R"({"byKind":{"layout":900000000,"typo":999999999},"count":999999999})"}}}},
    {"OnlyForeignKindsIsEmpty", R"({"build":"b","keyboardByKind":{"swipe":4}})",
     test::Fields{{{"", R"({"event":{"build":"b","windowSeconds":0},"isEmpty":true})"}}}},
    {"SecretaryMapsWithoutBucketDropped", R"({"build":"b","secretaryByLanguage":{"en":2}})",
     test::Fields{{{"", R"({"event":{"build":"b","windowSeconds":0},"isEmpty":true})"}}}},
    {"GroupsCarryTheirMaps",
     R"({"build":"b","secretary":{"count":1},"secretaryByLanguage":{"en":1},"secretaryByCompute":{"cpu":1},)"
     R"("subtitles":{"count":2},"subtitlesByPair":{"ru-en":2},"hover":{"count":1,"tailTimeouts":1},"hoverByPair":{"de-en":1}})",
     test::Fields{{{"/event/secretary", R"({"byCompute":{"cpu":1},"byLanguage":{"en":1},"count":1})"},
                   {"/event/subtitles", R"({"byPair":{"ru-en":2},"count":2})"},
                   {"/event/hover", R"({"byPair":{"de-en":1},"count":1,"tailTimeouts":1})"}}}},
    {"FailuresAloneAreNotEmpty",
     R"({"build":"b","dictationFailures":{"no_speech":1},"dictationFailedByPreset":{"none":1}})",
     test::Fields{
         {{"/event/dictation", R"({"failed":{"no_speech":1},"failedByPreset":{"none":1}})"}, {"/isEmpty", "false"}}}},
    {"PairAloneIsEmpty", R"({"build":"b","dictationByPair":{"ru-en":1}})",
     test::Fields{{{"/event/dictation", R"({"byPair":{"ru-en":1}})"}, {"/isEmpty", "true"}}}},
    {"EmptyModelLeftOut", R"({"build":"b","model":""})",
     test::Fields{{{"", R"({"event":{"build":"b","windowSeconds":0},"isEmpty":true})"}}}},
    {"MistypedMapLeftOut", R"({"build":"b","plainDictation":{"count":1},"dictationByPreset":[1]})",
     test::Fields{{{"/event/dictation", R"({"plain":{"count":1}})"}}}},
    {"MissingBuildRefused", R"({"windowSeconds":300})", test::kRefused},
    {"MalformedBucketRefused", R"({"build":"b","hover":{"count":1,"chars":{"count":1}}})", test::kRefused},
    {"NotObjectRefused", R"(["build"])", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, WindowEvent, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
