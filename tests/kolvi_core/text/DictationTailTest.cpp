#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

std::string repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

std::string seconds(const std::string& value) { return R"({"seconds":)" + value + "}"; }

using TailBudget = test::AnswerTable<kolvi_dictation_tail_budget>;
TEST_P(TailBudget, Answers) { check(); }

const AnswerRow kRows[] = {
    {"EmptyTextFloor", R"({"text":""})", seconds("15.0")},
    {"EmptyRequestFloor", R"({})", seconds("15.0")},
    {"AnyJsonValueFloor", R"(42)", seconds("15.0")},
    {"TextNumberCountsEmpty", R"({"text":7})", seconds("15.0")},
    {"JustBelowFloor", R"({"text":")" + repeated("a", 232) + R"("})", seconds("15.0")},
    {"JustAboveFloor", R"({"text":")" + repeated("a", 236) + R"("})", seconds("15.08")},
    {"AsciiHalfToken", R"({"text":")" + repeated("a", 300) + R"("})", seconds("17.0")},
    {"OddAsciiRoundsUp", R"({"text":")" + repeated("a", 301) + R"("})", seconds("17.06")},
    {"CyrillicCeiling", R"({"text":")" + repeated("ж", 2000) + R"("})", seconds("45.0")},
    {"JustBelowCeiling", R"({"text":")" + repeated("ж", 616) + R"("})", seconds("44.96")},
    {"AstralCountsOnce", R"({"text":")" + repeated("\xF0\x9F\x98\x80", 300) + R"("})", seconds("26.0")},
    {"TwoEmptyGroups", R"({"groups":["",""]})", seconds("30.0")},
    {"GroupsEachClampedSumUnbounded",
     R"({"groups":[")" + repeated("ж", 2000) + R"(",")" + repeated("ж", 2000) + R"(",")" + repeated("ж", 2000) +
         R"("]})",
     seconds("135.0")},
    {"EmptyGroupsUseText", R"({"groups":[],"text":")" + repeated("a", 300) + R"("})", seconds("17.0")},
    {"GroupsNotArrayUseText", R"({"groups":"x","text":""})", seconds("15.0")},
    {"NonStringGroupRefused", R"({"groups":["a",1]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, TailBudget, testing::ValuesIn(kRows), test::row_name);

TEST(TailConstants, Table) {
  EXPECT_EQ(test::call_constant(kolvi_dictation_tail_constants),
            R"({"baseSeconds":8.0,"ceilingSeconds":45.0,"floorSeconds":15.0,"perTokenMs":60.0})");
}

}  // namespace
}  // namespace kolvi
