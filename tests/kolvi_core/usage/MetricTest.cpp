#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

// The whole answer, compared by its written form.
test::Fields whole(const char* answer) { return test::Fields{{{"", answer}}}; }

class MetricAdd : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(MetricAdd, Answers) {
  test::expect_fields(test::call(kolvi_usage_metric_add, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kAddRows[] = {
    {"FirstSampleSetsBothBounds", R"({"value":5})", whole(R"({"count":1,"maximum":5.0,"minimum":5.0,"sum":5.0})")},
    {"SecondSampleLowersMinimum", R"({"state":{"count":1,"maximum":5.0,"minimum":5.0,"sum":5.0},"value":3})",
     whole(R"({"count":2,"maximum":5.0,"minimum":3.0,"sum":8.0})")},
    {"NegativeIgnored", R"({"state":{"count":2,"maximum":5.0,"minimum":3.0,"sum":8.0},"value":-1})",
     whole(R"({"count":2,"maximum":5.0,"minimum":3.0,"sum":8.0})")},
    {"ZeroTaken", R"({"state":{"count":2,"maximum":5.0,"minimum":3.0,"sum":8.0},"value":0})",
     whole(R"({"count":3,"maximum":5.0,"minimum":0.0,"sum":8.0})")},
    {"NegativeZeroStoredAsZero", R"({"value":-0.0})", whole(R"({"count":1,"maximum":0.0,"minimum":0.0,"sum":0.0})")},
    {"NonFiniteSpellingIgnored", R"({"value":"nan"})", whole(R"({"count":0,"maximum":0.0,"minimum":0.0,"sum":0.0})")},
    {"MissingValueIgnored", R"({})", whole(R"({"count":0,"maximum":0.0,"minimum":0.0,"sum":0.0})")},
    {"StateNotObjectIsEmpty", R"({"state":7,"value":2})",
     whole(R"({"count":1,"maximum":2.0,"minimum":2.0,"sum":2.0})")},
    {"IntegerBoundsRead", R"({"state":{"count":1,"maximum":4,"minimum":4,"sum":4},"value":6})",
     whole(R"({"count":2,"maximum":6.0,"minimum":4.0,"sum":10.0})")},
    {"OverflowingSumNotTaken",
     R"({"state":{"count":1,"maximum":1.7e308,"minimum":1.7e308,"sum":1.7e308},"value":1.7e308})",
     whole(R"({"count":1,"maximum":1.7e308,"minimum":1.7e308,"sum":1.7e308})")},
    {"MissingSumRefused", R"({"state":{"count":1,"maximum":1.0,"minimum":1.0},"value":1})", test::kRefused},
    {"FractionalCountRefused", R"({"state":{"count":1.0,"maximum":1.0,"minimum":1.0,"sum":1.0},"value":1})",
     std::nullopt},
    {"TextSumRefused", R"({"state":{"count":1,"maximum":1.0,"minimum":1.0,"sum":"1"},"value":1})", test::kRefused},
    {"ArrayRequestRefused", R"([])", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, MetricAdd, testing::ValuesIn(kAddRows), test::row_name);

class MetricEvent : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(MetricEvent, Answers) {
  test::expect_fields(test::call(kolvi_usage_metric_event, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kEventRows[] = {
    {"FieldsUnderCapitalisedName", R"({"state":{"count":2,"maximum":7.5,"minimum":5.0,"sum":12.5},"name":"latencyMs"})",
     whole(R"({"maxLatencyMs":8,"minLatencyMs":5,"sumLatencyMs":13})")},
    {"EmptyMetricNoFields", R"({"name":"seconds"})", whole(R"({})")},
    {"BoundsLimited", R"({"state":{"count":3,"maximum":2e9,"minimum":0.4,"sum":5e9},"name":"chars"})",
     whole(R"({"maxChars":999999999,"minChars":0,"sumChars":999999999})")},
    {"NonAsciiFirstLetter", R"({"state":{"count":1,"maximum":1.0,"minimum":1.0,"sum":1.0},"name":"éx"})",
     whole(R"({"maxÉx":1,"minÉx":1,"sumÉx":1})")},
    {"MissingNameRefused", R"({"state":{"count":1,"maximum":1.0,"minimum":1.0,"sum":1.0}})", test::kRefused},
    {"NumberNameRefused", R"({"name":3})", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, MetricEvent, testing::ValuesIn(kEventRows), test::row_name);

class UsageInteger : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(UsageInteger, Answers) {
  test::expect_fields(test::call(kolvi_usage_integer, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kIntegerRows[] = {
    {"HalfRoundsUp", R"({"value":2.5})", whole(R"({"value":3})")},
    {"RoundsDown", R"({"value":1.4})", whole(R"({"value":1})")},
    {"SmallFractionIsZero", R"({"value":0.4})", whole(R"({"value":0})")},
    {"NegativeIsZero", R"({"value":-3})", whole(R"({"value":0})")},
    {"ZeroIsZero", R"({"value":0})", whole(R"({"value":0})")},
    {"LargeIsCapped", R"({"value":1e12})", whole(R"({"value":999999999})")},
    {"JustBelowCap", R"({"value":999999998.6})", whole(R"({"value":999999999})")},
    {"HugeUnsignedCapped", R"({"value":18446744073709551615})", whole(R"({"value":999999999})")},
    {"TextIsZero", R"({"value":"5"})", whole(R"({"value":0})")},
    {"MissingIsZero", R"({})", whole(R"({"value":0})")},
    {"NotObjectRefused", R"(5)", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, UsageInteger, testing::ValuesIn(kIntegerRows), test::row_name);

}  // namespace
}  // namespace kolvi
