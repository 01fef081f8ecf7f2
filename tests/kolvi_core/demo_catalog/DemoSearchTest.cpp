#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class DemoSearch : public testing::TestWithParam<AnswerRow> {};

TEST_P(DemoSearch, Matches) {
  EXPECT_EQ(test::call(kolvi_demo_search, GetParam().request.c_str()), GetParam().answer);
}

std::string search(const std::string& query, const std::string& documents) {
  return R"({"query":)" + query + R"(,"documents":)" + documents + "}";
}

const std::string kThree =
    R"([{"id":"a","title":"Dictation","content":"Hold a key"},)"
    R"({"id":"b","title":"Subtitles","content":"Live\ncaptions"},)"
    R"({"id":"c","title":"Ёлка","content":"Straße, ﬁle, Café"}])";

const AnswerRow kRows[] = {
    {"EmptyQueryMatchesAll", search(R"("")", kThree), R"({"ids":["a","b","c"]})"},
    {"WhiteSpaceOnlyMatchesAll", search("\" \\t \\u00a0\\u2003\"", kThree), R"({"ids":["a","b","c"]})"},
    {"InsideLongerWordAnyCase", search(R"("DICT")", kThree), R"({"ids":["a"]})"},
    {"WordsInAnyOrderAcrossTitleAndContent", search(R"("  key   dictation ")", kThree), R"({"ids":["a"]})"},
    {"EveryWordMustOccur", search(R"("dictation captions")", kThree), R"({"ids":[]})"},
    {"WordDoesNotSpanTheLineBreak", search(R"("subtitleslive")", kThree), R"({"ids":[]})"},
    {"WordDoesNotSpanTitleAndContent", search(R"("dictationhold")", kThree), R"({"ids":[]})"},
    {"CyrillicYoMatchesYe", search(R"("елка")", kThree), R"({"ids":["c"]})"},
    {"YeMatchesCapitalYo", search(R"("ЕЛКА")", kThree), R"({"ids":["c"]})"},
    {"SharpSMatchesDoubleS", search(R"("strasse")", kThree), R"({"ids":["c"]})"},
    {"DoubleSMatchesSharpS", search(R"("STRAẞE")", kThree), R"({"ids":["c"]})"},
    {"LigatureMatchesLetters", search(R"("file")", kThree), R"({"ids":["c"]})"},
    {"AccentRemoved", search(R"("cafe")", kThree), R"({"ids":["c"]})"},
    {"ShortIMatchesI",
     search(R"("иод")", R"([{"id":"x","title":"Йод","content":""}])"), R"({"ids":["x"]})"},
    {"IdNotSearched", search(R"("a")", R"([{"id":"a","title":"Hold","content":"key"}])"), R"({"ids":[]})"},
    {"DuplicateIdsKept",
     search(R"("x")", R"([{"id":"d","title":"x","content":""},{"id":"d","title":"x","content":""}])"),
     R"({"ids":["d","d"]})"},
    {"NoDocuments", search(R"("x")", "[]"), R"({"ids":[]})"},
    {"PositionalRequestAndDocument", R"(["hold",[["a","Hold","key"]]])", R"({"ids":["a"]})"},
    {"QueryNumberRefused", search("1", "[]"), std::nullopt},
    {"QueryMissingRefused", R"({"documents":[]})", std::nullopt},
    {"DocumentsNotArrayRefused", search(R"("x")", "{}"), std::nullopt},
    {"DocumentFieldMissingRefused", search(R"("x")", R"([{"id":"a","title":"x"}])"), std::nullopt},
    {"DocumentFieldNumberRefused", search(R"("x")", R"([{"id":1,"title":"x","content":""}])"), std::nullopt},
    {"DocumentStringRefused", search(R"("x")", R"(["a"])"), std::nullopt},
    {"ShortPositionalDocumentRefused", search(R"("x")", R"([["a","x"]])"), std::nullopt},
    {"LongPositionalRequestRefused", R"(["x",[],1])", std::nullopt},
    {"StringRequestRefused", R"("x")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, DemoSearch, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
