#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class RefusalFields : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(RefusalFields, NamesTheErrorBodyFields) {
  EXPECT_EQ(test::call(kolvi_refusal_fields, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRows[] = {
    {"SignUp", R"({"request":"signUp"})", R"({"fields":["error"]})"},
    {"SignIn", R"({"request":"signIn"})", R"({"fields":["code","message"]})"},
    {"BugReport", R"({"request":"bugReport"})", R"({"fields":["code","message"]})"},
    {"EmptyName", R"({"request":""})", R"({"fields":["code","message"]})"},
    {"SignUpCaseDiffers", R"({"request":"signup"})", R"({"fields":["code","message"]})"},
    {"NumberName", R"({"request":5})", std::nullopt},
    {"Missing", R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, RefusalFields, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
