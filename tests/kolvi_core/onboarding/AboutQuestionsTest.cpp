#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class AboutAnswers : public testing::TestWithParam<AnswerRow> {};

TEST_P(AboutAnswers, Cleans) {
  EXPECT_EQ(test::call(kolvi_onboarding_about_answers, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"OptionOrderOnceFirstValidSingle",
     R"({"purposes":["prompts","messages","juggling","messages"],"occupation":["pilot","student","lead"],"source":5})",
     R"({"answers":{"occupation":"student","purposes":["messages","prompts"]}})"},
    {"PlainStringForMultiple", R"({"purposes":"other"})", R"({"answers":{"purposes":["other"]}})"},
    {"PlainStringForSingle", R"({"source":"youtube"})", R"({"answers":{"source":"youtube"}})"},
    {"NonStringElementsSkipped", R"({"source":[1,null,"social"]})", R"({"answers":{"source":"social"}})"},
    {"OptionFromAnotherQuestionDropped", R"({"occupation":"youtube"})", R"({"answers":null})"},
    {"NoKnownKey", R"({"hobby":"chess"})", R"({"answers":null})"},
    {"OnlyInvalidValues", R"({"purposes":[],"occupation":{},"source":"Other"})", R"({"answers":null})"},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AboutAnswers, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
