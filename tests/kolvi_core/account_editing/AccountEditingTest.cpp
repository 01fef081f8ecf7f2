#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class AccountEditingRefused : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(AccountEditingRefused, AnswersNull) {
  EXPECT_EQ(test::call(kolvi_account_editing, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRows[] = {
    {"UnknownAction", R"({"action":"email","value":"a"})", std::nullopt},
    {"ActionCaseDiffers", R"({"action":"Name","value":"a"})", std::nullopt},
    {"ActionMissing", R"({"value":"a"})", std::nullopt},
    {"ActionNotText", R"({"action":1})", std::nullopt},
    {"NotAnObject", R"(["name"])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AccountEditingRefused, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
