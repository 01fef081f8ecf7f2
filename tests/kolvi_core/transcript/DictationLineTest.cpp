#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class DictationLineDecode : public testing::TestWithParam<AnswerRow> {};

TEST_P(DictationLineDecode, Answers) {
  EXPECT_EQ(test::call(kolvi_dictation_line_decode, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"OnlyTextLeavesTheRestNull", R"({"text":"привет"})",
     R"({"languageCode":null,"text":"привет","translated":null,"translatedLanguageCode":null})"},
    {"OnlyLanguageGivesEmptyText", R"({"languageCode":"ru"})",
     R"({"languageCode":"ru","text":"","translated":null,"translatedLanguageCode":null})"},
    {"AllFourKeptAsTheyAre", R"({"text":" a ","languageCode":"xx","translated":"","translatedLanguageCode":"en"})",
     R"({"languageCode":"xx","text":" a ","translated":"","translatedLanguageCode":"en"})"},
    {"NullsReadAsAbsent", R"({"text":null,"languageCode":null,"translated":null,"translatedLanguageCode":null})",
     R"({"languageCode":null,"text":"","translated":null,"translatedLanguageCode":null})"},
    {"UnknownMembersIgnored", R"({"text":"a","speaker":7})",
     R"({"languageCode":null,"text":"a","translated":null,"translatedLanguageCode":null})"},
    {"NumberTextRefused", R"({"text":5})", std::nullopt},
    {"NumberLanguageRefused", R"({"text":"a","languageCode":5})", std::nullopt},
    {"ObjectTranslationRefused", R"({"text":"a","translated":{}})", std::nullopt},
    {"BooleanTranslatedLanguageRefused", R"({"text":"a","translatedLanguageCode":true})", std::nullopt},
    {"StringValueRefused", R"("a")", std::nullopt},
    {"ArrayRefused", R"([{"text":"a"}])", std::nullopt},
    {"NullRefused", "null", std::nullopt},
    {"NoJsonRefused", "{", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, DictationLineDecode, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
