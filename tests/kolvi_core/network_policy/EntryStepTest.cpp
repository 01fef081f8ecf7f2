#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class AccountEntryStep : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(AccountEntryStep, DecidesTheNextStep) {
  EXPECT_EQ(test::call(kolvi_account_entry_step, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRows[] = {
    {"SignInDone", R"({"step":"signIn","outcome":"success"})", R"({"next":"done"})"},
    {"SignInUnknownCredentialsTriesRegister", R"({"step":"signIn","outcome":"invalidCredentials"})",
     R"({"next":"tryRegister"})"},
    {"SignInRateLimitedFails", R"({"step":"signIn","outcome":"rateLimited"})", R"({"next":"fail"})"},
    {"SignInUnknownOutcomeFails", R"({"step":"signIn","outcome":""})", R"({"next":"fail"})"},
    {"RegisterCreated", R"({"step":"register","outcome":"success"})", R"({"next":"createdAccount"})"},
    {"RegisterEmailTakenMeansWrongPassword", R"({"step":"register","outcome":"emailTaken"})",
     R"({"next":"invalidCredentials"})"},
    {"RegisterPassesOtherOutcomes", R"({"step":"register","outcome":"weakPassword"})", R"({"next":"weakPassword"})"},
    {"StepCaseDiffers", R"({"step":"signin","outcome":"success"})", std::nullopt},
    {"StepMissing", R"({"outcome":"success"})", std::nullopt},
    {"OutcomeMissing", R"({"step":"signIn"})", std::nullopt},
    {"OutcomeNull", R"({"step":"register","outcome":null})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AccountEntryStep, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
