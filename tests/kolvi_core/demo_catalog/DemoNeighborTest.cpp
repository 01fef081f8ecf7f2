#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class DemoNeighbor : public testing::TestWithParam<AnswerRow> {};

TEST_P(DemoNeighbor, Steps) {
  EXPECT_EQ(test::call(kolvi_demo_neighbor, GetParam().request.c_str()), GetParam().answer);
}

std::string step(const std::string& ids, const std::string& selected, const std::string& offset) {
  return R"({"ids":)" + ids + R"(,"selectedID":)" + selected + R"(,"offset":)" + offset + "}";
}

const std::string kAbc = R"(["a","b","c"])";

const AnswerRow kRows[] = {
    {"Next", step(kAbc, R"("b")", "1"), R"({"id":"c"})"},
    {"Previous", step(kAbc, R"("b")", "-1"), R"({"id":"a"})"},
    {"BeforeFirst", step(kAbc, R"("a")", "-1"), R"({"id":null})"},
    {"AfterLast", step(kAbc, R"("c")", "1"), R"({"id":null})"},
    {"ZeroStaysPut", step(kAbc, R"("b")", "0"), R"({"id":"b"})"},
    {"SelectedNotListed", step(kAbc, R"("B")", "0"), R"({"id":null})"},
    {"FirstOccurrenceIsStart", step(R"(["a","b","a"])", R"("a")", "2"), R"({"id":"a"})"},
    {"FirstOccurrenceOneStep", step(R"(["a","b","a"])", R"("a")", "1"), R"({"id":"b"})"},
    {"LargestOffset", step(kAbc, R"("c")", "9223372036854775807"), R"({"id":null})"},
    {"SmallestOffset", step(kAbc, R"("c")", "-9223372036854775808"), R"({"id":null})"},
    {"EmptyList", step("[]", R"("a")", "0"), R"({"id":null})"},
    {"Positional", R"([["a","b"],"a",1])", R"({"id":"b"})"},
    {"FractionalOffsetRefused", step(kAbc, R"("b")", "1.0"), std::nullopt},
    {"OffsetAboveInt64Refused", step(kAbc, R"("b")", "9223372036854775808"), std::nullopt},
    {"OffsetStringRefused", step(kAbc, R"("b")", R"("1")"), std::nullopt},
    {"OffsetMissingRefused", R"({"ids":["a"],"selectedID":"a"})", std::nullopt},
    {"IdElementNumberRefused", step(R"(["a",1])", R"("a")", "0"), std::nullopt},
    {"SelectedNullRefused", step(kAbc, "null", "0"), std::nullopt},
    {"ShortPositionalRefused", R"([["a"],"a"])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, DemoNeighbor, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
