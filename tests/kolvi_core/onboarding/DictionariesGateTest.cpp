#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class DictionariesGate : public testing::TestWithParam<AnswerRow> {};

TEST_P(DictionariesGate, Opens) {
  EXPECT_EQ(test::call(kolvi_onboarding_dictionaries_gate, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"DownloadingJustUnderTenMinutes", R"({"stage":"downloading","secondsWaited":599.9})", R"({"start":false})"},
    {"DownloadingTenMinutes", R"({"stage":"downloading","secondsWaited":600})", R"({"start":true})"},
    {"Unavailable", R"({"stage":"unavailable","secondsWaited":0})", R"({"start":true})"},
    {"Opening", R"({"stage":"opening","secondsWaited":0})", R"({"start":true})"},
    {"Ready", R"({"stage":"ready","secondsWaited":-5})", R"({"start":true})"},
    {"CapitalisedStageRefused", R"({"stage":"Ready","secondsWaited":0})", std::nullopt},
    {"StageMissingRefused", R"({"secondsWaited":0})", std::nullopt},
    {"SecondsStringRefused", R"({"stage":"ready","secondsWaited":"0"})", std::nullopt},
    {"SecondsMissingRefused", R"({"stage":"ready"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, DictionariesGate, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
