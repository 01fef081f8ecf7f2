#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class AccountMessage : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(AccountMessage, NamesTheLocalisationKey) {
  EXPECT_EQ(test::call(kolvi_account_editing, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRows[] = {
    {"EmptyName", R"({"action":"message","error":"emptyName"})", R"({"key":"account.edit.error.emptyName"})"},
    {"PasswordLength", R"({"action":"message","error":"passwordLength"})",
     R"({"key":"account.edit.error.passwordLength"})"},
    {"SessionExpired", R"({"action":"message","error":"sessionExpired"})",
     R"({"key":"account.edit.error.sessionExpired"})"},
    {"RateLimitedUsesLoginKey", R"({"action":"message","error":"rateLimited"})",
     R"({"key":"login.error.rateLimited"})"},
    {"Unavailable", R"({"action":"message","error":"unavailable"})", R"({"key":"account.edit.error.unavailable"})"},
    {"CaseDiffers", R"({"action":"message","error":"RateLimited"})", std::nullopt},
    {"UnknownName", R"({"action":"message","error":"tooLong"})", std::nullopt},
    {"NameMissing", R"({"action":"message"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AccountMessage, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
