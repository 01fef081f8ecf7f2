#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class UsageModeName : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(UsageModeName, Answers) {
  test::expect_fields(test::call(kolvi_usage_mode_name, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kModeRows[] = {
    {"Plain", R"({"combo":"optionSpace"})", test::Fields{{{"", R"({"mode":"plain"})"}}}},
    {"Translate", R"({"combo":"optionCtrlSpace"})", test::Fields{{{"", R"({"mode":"translate"})"}}}},
    {"Secretary", R"({"combo":"optionCmdSpace"})", test::Fields{{{"", R"({"mode":"secretary"})"}}}},
    {"Prompt", R"({"combo":"promptDictation"})", test::Fields{{{"", R"({"mode":"prompt"})"}}}},
    {"CaseDiffersRefused", R"({"combo":"OptionSpace"})", test::kRefused},
    {"EmptyRefused", R"({"combo":""})", test::kRefused},
    {"LongerRefused", R"({"combo":"optionSpace2"})", test::kRefused},
    {"MissingRefused", R"({})", test::kRefused},
    {"NumberRefused", R"({"combo":1})", test::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Core, UsageModeName, testing::ValuesIn(kModeRows), test::row_name);

TEST(UsageConstants, Tables) {
  EXPECT_EQ(test::call_constant(kolvi_usage_limits),
            R"({"maxHoldSeconds":300,"maxQueued":200,"maximum":999999999,"minimumSpeechSeconds":0.1,)"
            R"("quietSeconds":60,"windowSeconds":3600})");
  EXPECT_EQ(test::call_constant(kolvi_usage_keyboard_kinds),
            R"({"kinds":["layout","context","letter","typo","typoModel","undone"]})");
  EXPECT_EQ(test::call_constant(kolvi_usage_mode_names),
            R"({"modes":{"optionCmdSpace":"secretary","optionCtrlSpace":"translate","optionSpace":"plain",)"
            R"("promptDictation":"prompt"}})");
}

}  // namespace
}  // namespace kolvi
