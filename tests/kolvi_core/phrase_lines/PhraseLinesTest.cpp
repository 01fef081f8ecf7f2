#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::FunctionRow;

class PhraseLines : public testing::TestWithParam<FunctionRow> {};

TEST_P(PhraseLines, Answers) { EXPECT_EQ(test::call(GetParam().function, GetParam().request.c_str()), GetParam().answer); }

const auto blocks = kolvi_phrase_lines_blocks;
const auto join = kolvi_phrase_lines_join;

const FunctionRow kRows[] = {
    {"EmptyTextNoLines", blocks, R"({"text":""})", R"({"lines":[]})"},
    {"LineFeedGivesTwoEmptyLines", blocks, R"({"text":"\n"})",
     R"({"lines":[{"text":"","translatable":false},{"text":"","translatable":false}]})"},
    {"SpacesKeptUntranslatable", blocks, R"({"text":"   "})", R"({"lines":[{"text":"   ","translatable":false}]})"},
    {"CarriageReturnStaysInLine", blocks, R"({"text":"Hi\r\n\nthere"})",
     R"({"lines":[{"text":"Hi\r","translatable":true},{"text":"","translatable":false},{"text":"there","translatable":true}]})"},
    {"NumberTextRefused", blocks, R"({"text":1})", std::nullopt},
    {"MissingTextRefused", blocks, R"({})", std::nullopt},
    {"EmptyListEmptyText", join, R"({"lines":[]})", R"({"text":""})"},
    {"TwoEmptyLinesOneFeed", join, R"({"lines":["",""]})", R"({"text":"\n"})"},
    {"NumberLineRefused", join, R"({"lines":["a",1]})", std::nullopt},
    {"MissingLinesRefused", join, R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, PhraseLines, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

class PhraseLinesRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(PhraseLinesRoundTrip, JoinUndoesBlocks) {
  const Json request{{"text", GetParam()}};
  const auto split = test::call(kolvi_phrase_lines_blocks, request.dump().c_str());
  ASSERT_TRUE(split);
  const auto parsed = Json::parse(*split);
  Json lines = Json::array();
  for (const auto& line : parsed["lines"]) lines.push_back(line["text"]);
  const auto joined = test::call(kolvi_phrase_lines_join, Json{{"lines", lines}}.dump().c_str());
  ASSERT_TRUE(joined);
  EXPECT_EQ(Json::parse(*joined)["text"], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Core, PhraseLinesRoundTrip,
                         testing::Values("", "one", "a\nb", "\n\n", "trailing\n", " \r\n x \n"));

}  // namespace
}  // namespace kolvi
