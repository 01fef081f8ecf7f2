#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class OnboardingProgress : public testing::TestWithParam<AnswerRow> {};

TEST_P(OnboardingProgress, Resumes) {
  EXPECT_EQ(test::call(kolvi_onboarding_progress, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"Permissions", R"({"rawCurrentStep":"permissions"})",
     R"({"current":"permissions","isSkippable":false,"next":"tryout"})"},
    {"Languages", R"({"rawCurrentStep":"languages"})",
     R"({"current":"languages","isSkippable":true,"next":"permissions"})"},
    {"DoneIsLast", R"({"rawCurrentStep":"done"})", R"({"current":"done","isSkippable":true,"next":null})"},
    {"CapitalisedRestarts", R"({"rawCurrentStep":"Tour"})",
     R"({"current":"account","isSkippable":false,"next":"languages"})"},
    {"MissingRestarts", R"({})", R"({"current":"account","isSkippable":false,"next":"languages"})"},
    {"NullRestarts", R"({"rawCurrentStep":null})", R"({"current":"account","isSkippable":false,"next":"languages"})"},
    {"NumberRefused", R"({"rawCurrentStep":3})", std::nullopt},
    {"ArrayRequestRefused", R"(["tour"])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, OnboardingProgress, testing::ValuesIn(kRows), test::row_name);

TEST(OnboardingConstants, Tables) {
  const auto answer = nlohmann::json::parse(test::call_constant(kolvi_onboarding_constants));
  EXPECT_EQ(answer["steps"], nlohmann::json::parse(
                                 R"(["account","languages","permissions","tryout","usage","tour","about","done"])"));
  EXPECT_EQ(answer["unskippable"], nlohmann::json::parse(R"(["account","permissions"])"));
  EXPECT_EQ(answer["tourPages"],
            nlohmann::json::parse(R"(["secretary","pasteLast","hover","autoKeyboard","meeting","prompt"])"));
  EXPECT_EQ(answer["tryoutResources"], nlohmann::json::parse(R"(["parakeet","vad","apple-speech-en"])"));
  EXPECT_EQ(answer["aboutQuestions"][1],
            nlohmann::json::parse(
                R"({"key":"occupation","multiple":false,"options":["engineering","lead","sales_support","content","student","other"]})"));
  EXPECT_EQ(answer["aboutQuestions"][0]["multiple"], true);
  EXPECT_EQ(answer["aboutQuestions"][2]["key"], "source");
  // A double, written with its fraction.
  EXPECT_NE(test::call_constant(kolvi_onboarding_constants).find(R"("restartSuspicionSeconds":10.0)"),
            std::string::npos);
}

}  // namespace
}  // namespace kolvi
