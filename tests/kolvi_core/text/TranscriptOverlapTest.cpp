#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

std::string repeated(const std::string& word, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i > 0 ? " " : "") + word;
  return text;
}

using Overlap = test::AnswerTable<kolvi_dictation_transcript_dedupe_overlap>;
TEST_P(Overlap, Answers) { check(); }

const AnswerRow kRows[] = {
    {"TwoWordsRepeated", R"({"previous":"we went to the","new":"to the store"})", R"({"text":"store"})"},
    {"PunctuationAndCaseIgnored", R"({"previous":"Hello, world","new":"world! again"})", R"({"text":"again"})"},
    {"AtMostTenWordsRemoved",
     R"({"previous":")" + repeated("la", 12) + R"(","new":")" + repeated("la", 12) + R"("})",
     R"({"text":"la la"})"},
    {"PunctuationWordsBothEmpty", R"({"previous":"so —","new":"- next"})", R"({"text":"next"})"},
    {"NoCommonWordsNormalisesSpacing", R"({"previous":"x y","new":"a   b"})", R"({"text":"a b"})"},
    {"LongestOverlapWins", R"({"previous":"a b a b","new":"a b a b c"})", R"({"text":"c"})"},
    {"OrderMatters", R"({"previous":"one two","new":"two one"})", R"({"text":"one"})"},
    {"CyrillicCaseFolded", R"({"previous":"Мы ЕЛИ","new":"ели суп"})", R"({"text":"суп"})"},
    {"OnlyTailOfLongPreviousCounts",
     R"({"previous":")" + repeated("w", 300) + R"( end","new":"End here"})", R"({"text":"here"})"},
    {"EmptyNew", R"({"previous":"a","new":"  "})", R"({"text":""})"},
    {"EmptyPrevious", R"({"previous":"","new":" a\tb "})", R"({"text":"a b"})"},
    {"NewMissingRefused", R"({"previous":"a"})", std::nullopt},
    {"PreviousNumberRefused", R"({"previous":1,"new":"a"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Overlap, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
