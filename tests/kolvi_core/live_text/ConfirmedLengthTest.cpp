#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<int> length;  // nothing: null answer
};

class LiveTextConfirmedLength : public testing::TestWithParam<Row> {};

TEST_P(LiveTextConfirmedLength, CountsBytes) {
  const auto answer = test::call(kolvi_live_text_confirmed_length, GetParam().request.c_str());
  if (!GetParam().length) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"length":)" + std::to_string(*GetParam().length) + "}");
}

const Row kRows[] = {
    {"EndsAfterTrailingComma", R"({"previous":"I think so","current":"I think so, yes"})", 11},
    {"CaseAndPunctuationIgnored", R"({"previous":"Hello world","current":"hello, World!"})", 13},
    {"StopsAtFirstDifference", R"({"previous":"one two","current":"one three"})", 3},
    {"LeadingSpaceInside", R"({"previous":"ok","current":"  ok"})", 4},
    {"CountsUtf8Bytes", R"({"previous":"привет мир","current":"привет всем"})", 12},
    {"AnyWhiteSpaceSeparates", R"({"previous":"a\tb","current":"a\nb c"})", 3},
    {"SymbolsKept", R"({"previous":"$5","current":"5"})", 0},
    {"BracketsIgnored", R"x({"previous":"(ok)","current":"ok"})x", 2},
    {"EmptyCurrent", R"({"previous":"a","current":""})", 0},
    {"WhiteSpaceOnlyPrevious", R"({"previous":"  ","current":"a"})", 0},
    {"NullCurrentRefused", R"({"previous":"a","current":null})", std::nullopt},
    {"NumberPreviousRefused", R"({"previous":1,"current":"a"})", std::nullopt},
    {"MissingPreviousRefused", R"({"current":"a"})", std::nullopt},
    {"StringRequestRefused", R"("a")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, LiveTextConfirmedLength, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
