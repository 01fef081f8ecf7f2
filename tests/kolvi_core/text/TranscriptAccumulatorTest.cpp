#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

// Times as the recogniser reports them; integers are read as doubles.
const std::string kTimes = R"("start":1,"duration":2.5,"confidence":0.75)";

std::string segment(const std::string& text, int start, int length) {
  return R"({"confidence":0.75,"duration":2.5,"start":1.0,"text":")" + text + R"(","textLength":)" +
         std::to_string(length) + R"(,"textStart":)" + std::to_string(start) + "}";
}

using Accumulator = test::AnswerTable<kolvi_transcript_accumulator_append>;
TEST_P(Accumulator, Answers) { check(); }

const AnswerRow kRows[] = {
    {"ShortFirstPieceTrimmed", R"({"stateTextLength":0,"state":{},"text":" hi ",)" + kTimes + "}",
     R"({"segment":)" + segment("hi", 0, 2) + R"(,"separator":""})"},
    {"ShortLaterPieceAfterSpace", R"({"stateTextLength":5,"text":"there",)" + kTimes + "}",
     R"({"segment":)" + segment("there", 6, 5) + R"(,"separator":" "})"},
    {"ShortBlankPieceReadsNothingElse", R"({"stateTextLength":5,"text":"   "})",
     R"({"segment":null,"separator":""})"},
    {"ShortLengthCountsUtf16Units", "{\"stateTextLength\":3,\"text\":\"\xF0\x9F\x98\x80" "e\xCC\x81\"," + kTimes + "}",
     R"({"segment":)" + segment("\xF0\x9F\x98\x80" "e\xCC\x81", 4, 4) + R"(,"separator":" "})"},
    {"LongFirstPiece", R"({"state":{"text":"","segments":[]},"text":"a",)" + kTimes + "}",
     R"({"segments":[)" + segment("a", 0, 1) + R"(],"text":"a"})"},
    {"LongLaterPieceKeepsSegments",
     R"({"state":{"text":"ab","segments":[{"any":"thing"}]},"text":"c",)" + kTimes + "}",
     R"({"segments":[{"any":"thing"},)" + segment("c", 3, 1) + R"(],"text":"ab c"})"},
    {"LongStartCountsAstralAsTwo", "{\"state\":{\"text\":\"a\xF0\x9F\x98\x80\",\"segments\":[]},\"text\":\"b\"," +
                                       kTimes + "}",
     "{\"segments\":[" + segment("b", 4, 1) + "],\"text\":\"a\xF0\x9F\x98\x80 b\"}"},
    {"LongBlankPieceKeepsState", R"({"state":{"text":"ab","segments":[1]},"text":" "})",
     R"({"segments":[1],"text":"ab"})"},
    {"FractionalLengthUsesLongForm", R"({"stateTextLength":1.0,"state":{"text":"x","segments":[]},"text":"y",)" +
                                         kTimes + "}",
     R"({"segments":[)" + segment("y", 2, 1) + R"(],"text":"x y"})"},
    {"NegativeLengthUsesLongForm", R"({"stateTextLength":-1,"state":{"text":"","segments":[]},"text":"y",)" +
                                       kTimes + "}",
     R"({"segments":[)" + segment("y", 0, 1) + R"(],"text":"y"})"},
    {"TextMissingRefused", R"({"stateTextLength":0,)" + kTimes + "}", std::nullopt},
    {"StartMissingRefused", R"({"stateTextLength":0,"text":"a","duration":1,"confidence":1})", std::nullopt},
    {"ConfidenceAsTextRefused", R"({"stateTextLength":0,"text":"a","start":1,"duration":1,"confidence":"1"})",
     std::nullopt},
    {"LongWithoutStateRefused", R"({"text":"a",)" + kTimes + "}", std::nullopt},
    {"LongStateTextNotStringRefused", R"({"state":{"text":1,"segments":[]},"text":"a",)" + kTimes + "}",
     std::nullopt},
    {"LongSegmentsMissingRefused", R"({"state":{"text":""},"text":"a",)" + kTimes + "}", std::nullopt},
    {"LongBlankPieceStillChecksState", R"({"state":{"text":"","segments":{}},"text":" "})", std::nullopt},
    {"LengthOverflowRefused", R"({"stateTextLength":18446744073709551615,"text":"a",)" + kTimes + "}",
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Accumulator, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
