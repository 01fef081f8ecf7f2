#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

constexpr const char* kEmptyMetric = R"({"count":0,"maximum":0.0,"minimum":0.0,"sum":0.0})";

class BucketAdd : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(BucketAdd, Folds) {
  test::expect_fields(test::call(kolvi_usage_bucket_add, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kAddRows[] = {
    {"CharsPerMinuteFromSpeech", R"({"seconds":40,"speechSeconds":30,"chars":120,"latencyMs":0,"recognizeMs":0})",
     test::Fields{{{"/count", "1"},
                   {"/charsPerMinute", R"({"count":1,"maximum":240.0,"minimum":240.0,"sum":240.0})"},
                   {"/latencyMs", R"({"count":1,"maximum":0.0,"minimum":0.0,"sum":0.0})"},
                   {"/recognizeMs", kEmptyMetric},
                   {"/seconds/sum", "40.0"},
                   {"/tailTimeouts", "0"}}}},
    {"TooLittleSpeechNoRate", R"({"speechSeconds":0.09,"chars":120})",
     test::Fields{{{"/charsPerMinute", kEmptyMetric}, {"/chars/sum", "120.0"}}}},
    {"LeastSpeechCounts", R"({"speechSeconds":0.1,"chars":1})", test::Fields{{{"/charsPerMinute/sum", "600.0"}}}},
    {"NoCharsNoRate", R"({"speechSeconds":30,"chars":0})",
     test::Fields{{{"/charsPerMinute", kEmptyMetric}, {"/chars/count", "1"}}}},
    {"BadFiguresSkippedCountStillRises", R"({"seconds":-1,"chars":"12","translateMs":true,"styleMs":null})",
     test::Fields{
         {{"/count", "1"}, {"/seconds", kEmptyMetric}, {"/chars", kEmptyMetric}, {"/translateMs", kEmptyMetric}}}},
    {"StageTimesAboveZeroCount", R"({"translateMs":150,"styleMs":0.5})",
     test::Fields{{{"/translateMs/sum", "150.0"}, {"/styleMs/sum", "0.5"}}}},
    {"TwoPointZeroCountReadsAsZero", R"({"state":{"count":2.0,"tailTimeouts":"x"}})",
     test::Fields{{{"/count", "1"}, {"/tailTimeouts", "0"}}}},
    {"RowThatIsANumberReadsEmpty", R"({"state":{"count":3,"chars":5},"chars":7})",
     test::Fields{{{"/count", "4"}, {"/chars", R"({"count":1,"maximum":7.0,"minimum":7.0,"sum":7.0})"}}}},
    {"RowWithoutMaximumRefused", R"({"state":{"chars":{"count":1,"minimum":1.0,"sum":1.0}}})", test::kRefused},
    {"NotObjectRefused", R"("bucket")", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, BucketAdd, testing::ValuesIn(kAddRows), test::row_name);

class DictationAdd : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(DictationAdd, Folds) {
  test::expect_fields(test::call(kolvi_usage_dictation_add, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kDictationRows[] = {
    {"SpeechIsSecondsLessLatency",
     R"({"seconds":10,"latency":2,"characters":40,"recognizeElapsed":0.5,"translateElapsed":0,"styleElapsed":0.25})",
     test::Fields{{{"/charsPerMinute/sum", "300.0"},
                   {"/latencyMs/sum", "2000.0"},
                   {"/recognizeMs/sum", "500.0"},
                   {"/translateMs", kEmptyMetric},
                   {"/styleMs/sum", "250.0"},
                   {"/tailTimeouts", "0"}}}},
    {"LatencyBeyondSecondsNoRate", R"({"seconds":10,"latency":12,"characters":40})",
     test::Fields{{{"/charsPerMinute", kEmptyMetric}, {"/seconds/sum", "10.0"}}}},
    {"TailTimeoutCountsOnce", R"({"state":{"count":1,"tailTimeouts":4},"seconds":3,"tailTimedOut":true})",
     test::Fields{{{"/count", "2"}, {"/tailTimeouts", "5"}}}},
    {"NumberOneIsNoTimeout", R"({"seconds":3,"tailTimedOut":1})", test::Fields{{{"/tailTimeouts", "0"}}}},
    {"MissingSecondsFoldsZero", R"({"characters":5})",
     test::Fields{
         {{"/seconds", R"({"count":1,"maximum":0.0,"minimum":0.0,"sum":0.0})"}, {"/latencyMs", kEmptyMetric}}}},
    {"MistypedStateRefused", R"({"state":{"seconds":{"count":"1","maximum":1.0,"minimum":1.0,"sum":1.0}}})",
     test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, DictationAdd, testing::ValuesIn(kDictationRows), test::row_name);

class BucketEvent : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(BucketEvent, Answers) {
  test::expect_fields(test::call(kolvi_usage_bucket_event, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kEventRows[] = {
    {"EmptyBucket", R"({})", test::Fields{{{"", "{}"}}}},
    {"CountWithoutSamples", R"({"state":{"count":2}})", test::Fields{{{"", R"({"count":2})"}}}},
    {"RowsAndTimeouts",
     R"({"state":{"count":1200000000,"tailTimeouts":1,"seconds":{"count":2,"maximum":6.0,"minimum":4.0,"sum":10.0},"styleMs":{"count":1,"maximum":0.4,"minimum":0.4,"sum":0.4}}})",
     test::Fields{
         {{"",
           R"({"count":1200000000,"maxSeconds":6,"maxStyleMs":0,"minSeconds":4,"minStyleMs":0,"sumSeconds":10,"sumStyleMs":0,"tailTimeouts":1})"}}}},
    {"ZeroTimeoutsLeftOut", R"({"state":{"count":1,"tailTimeouts":0}})", test::Fields{{{"", R"({"count":1})"}}}},
    {"MalformedRowRefused", R"({"state":{"count":1,"seconds":{"count":1}}})", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, BucketEvent, testing::ValuesIn(kEventRows), test::row_name);

}  // namespace
}  // namespace kolvi
