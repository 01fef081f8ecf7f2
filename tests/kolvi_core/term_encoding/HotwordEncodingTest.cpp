#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class TermHotwordsEncode : public testing::TestWithParam<AnswerRow> {};

TEST_P(TermHotwordsEncode, Encodes) {
  EXPECT_EQ(test::call(kolvi_term_hotwords_encode, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"LongestPiecesFirst", R"({"tokens":["▁","ab","a","b","c"],"terms":["abc"]})", R"({"lines":["▁ ab c"],"skipped":[]})"},
    {"MissingCharacterSkips", R"({"tokens":["▁","ab","a","b"],"terms":["abc"]})", R"({"lines":[],"skipped":["abc"]})"},
    {"NoWordMarkWithoutMarkToken", R"({"tokens":["ab","c","d"],"terms":["ab cd"]})", R"({"lines":["ab c d"],"skipped":[]})"},
    {"EveryWordMarked", R"({"tokens":["▁","ab","c","d"],"terms":["ab\tcd"]})",
     R"({"lines":["▁ ab ▁ c d"],"skipped":[]})"},
    {"SpacesOnlyTermInNeitherList", R"({"tokens":["▁"],"terms":["  \n"]})", R"({"lines":[],"skipped":[]})"},
    {"CaseMatters", R"({"tokens":["▁","ab"],"terms":["AB"]})", R"({"lines":[],"skipped":["AB"]})"},
    {"NonStringsIgnored", R"({"tokens":["▁",5,"a"],"terms":[7,"a",null]})", R"({"lines":["▁ a"],"skipped":[]})"},
    {"EmptyTokensSkipEveryTerm", R"({"tokens":[],"terms":["a"," b "]})", R"({"lines":[],"skipped":["a"," b "]})"},
    {"LaterTermsStillEncoded", R"({"tokens":["▁","a"],"terms":["zz","a"]})", R"({"lines":["▁ a"],"skipped":["zz"]})"},
    {"PiecesAreCharactersNotBytes", R"({"tokens":["▁","при","вет","п"],"terms":["привет"]})",
     R"({"lines":["▁ при вет"],"skipped":[]})"},
    {"MissingTokensRefused", R"({"terms":[]})", std::nullopt},
    {"StringTermsRefused", R"({"tokens":[],"terms":"a"})", std::nullopt},
    {"NullTokensRefused", R"({"tokens":null,"terms":[]})", std::nullopt},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, TermHotwordsEncode, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
