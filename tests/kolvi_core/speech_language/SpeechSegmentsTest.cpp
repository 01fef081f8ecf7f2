#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class SpeechSegments : public testing::TestWithParam<AnswerRow> {};

TEST_P(SpeechSegments, Cuts) {
  EXPECT_EQ(test::call(kolvi_speech_segments, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"EmptyText", R"({"text":""})", R"({"language":"english","segments":[]})"},
    {"NoLetters", R"({"text":"12, 34!"})", R"({"language":"english","segments":[]})"},
    {"ShortLatinStaysInRussian", R"({"text":"Это ok"})",
     R"({"language":"russian","segments":[{"language":"russian","text":"Это ok"}]})"},
    {"LongLatinWordGetsOwnVoice", R"({"text":"Привет, world"})",
     R"({"language":"russian","segments":[{"language":"russian","text":"Привет, "},{"language":"english","text":"world"}]})"},
    {"ShortFirstPieceKept", R"({"text":"ok Привет мир"})",
     R"({"language":"russian","segments":[{"language":"english","text":"ok "},{"language":"russian","text":"Привет мир"}]})"},
    {"CyrillicSymbolMakesLanguageRussian", R"({"text":"\u0482 hello"})",
     "{\"language\":\"russian\",\"segments\":[{\"language\":\"english\",\"text\":\"\u0482 hello\"}]}"},
    {"ShortTailJoinsPieceBefore", R"({"text":"Привет мир, test да"})",
     R"({"language":"russian","segments":[{"language":"russian","text":"Привет мир, "},{"language":"english","text":"test да"}]})"},
    {"EdgesStayWithOuterSegments", R"({"text":"  «Привет» hello  "})",
     R"({"language":"russian","segments":[{"language":"russian","text":"  «Привет» "},{"language":"english","text":"hello  "}]})"},
    {"CombiningMarkStaysWithLetter", R"({"text":"cafe\u0301 ok"})",
     "{\"language\":\"english\",\"segments\":[{\"language\":\"english\",\"text\":\"cafe\u0301 ok\"}]}"},
    {"NumberTextRefused", R"({"text":5})", std::nullopt},
    {"MissingTextRefused", R"({})", std::nullopt},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, SpeechSegments, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
