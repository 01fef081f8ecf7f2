#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class PreselectedLanguages : public testing::TestWithParam<AnswerRow> {};

TEST_P(PreselectedLanguages, Picks) {
  EXPECT_EQ(test::call(kolvi_onboarding_preselected_languages, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"KnownLanguageThenEnglish", R"({"systemLanguageCode":"uk"})", R"(["uk","en"])"},
    {"EnglishOnce", R"({"systemLanguageCode":"en"})", R"(["en"])"},
    {"ScriptForm", R"({"systemLanguageCode":"sr-Latn"})", R"(["sr-Latn","en"])"},
    {"RegionUnknown", R"({"systemLanguageCode":"de-AT"})", R"(["en"])"},
    {"CaseSensitive", R"({"systemLanguageCode":"zh-hans"})", R"(["en"])"},
    {"Empty", R"({"systemLanguageCode":""})", R"(["en"])"},
    {"Missing", R"({})", R"(["en"])"},
    {"NumberRefused", R"({"systemLanguageCode":7})", std::nullopt},
    {"StringRequestRefused", R"("uk")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, PreselectedLanguages, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
