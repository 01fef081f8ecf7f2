#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

const std::string kGonna = R"([{"heard":"gonna","write":"going to"}])";

std::string request(const std::string& text, const std::string& segments, const std::string& entries = kGonna) {
  return R"({"entries":)" + entries + R"(,"segments":)" + segments + R"(,"text":")" + text + R"("})";
}

std::string bounds(int index, const std::string& text, int start, int length) {
  return R"({"index":)" + std::to_string(index) + R"(,"text":")" + text + R"(","textLength":)" +
         std::to_string(length) + R"(,"textStart":)" + std::to_string(start) + "}";
}

std::string answer(const std::string& corrected, const std::string& segments) {
  return R"({"corrected":")" + corrected + R"(","segments":[)" + segments + "]}";
}

using RebuildSegments = test::AnswerTable<kolvi_replacements_rebuild_segments>;
TEST_P(RebuildSegments, Answers) { check(); }

const AnswerRow kRows[] = {
    {"WordsCarriedOver",
     request("we gonna", R"([{"textStart":0,"textLength":2},{"textStart":3,"textLength":5},)"
                         R"({"textStart":2,"textLength":1}])"),
     answer("we going to", bounds(0, "we", 0, 2) + "," + bounds(1, "going to", 3, 8))},
    {"AstralCountsTwoUnits",
     request("\xF0\x9F\x98\x80 gonna go", R"([{"textStart":0,"textLength":2},{"textStart":3,"textLength":5},)"
                                          R"({"textStart":9,"textLength":2}])"),
     answer("\xF0\x9F\x98\x80 going to go", bounds(0, "\xF0\x9F\x98\x80", 0, 2) + "," + bounds(1, "going to", 3, 8) +
                                                "," + bounds(2, "go", 12, 2))},
    {"InsideReplacedSpanMapsToItsEnd", request("we gonna", R"([{"textStart":4,"textLength":1}])"),
     answer("we going to", "")},
    {"SpanEndingInsideReplacementTakesItWhole", request("we gonna", R"([{"textStart":0,"textLength":5}])"),
     answer("we going to", bounds(0, "we going to", 0, 11))},
    {"BeyondEndMapsToEnd", request("we gonna", R"([{"textStart":3,"textLength":100}])"),
     answer("we going to", bounds(0, "going to", 3, 8))},
    {"LeadingTabMovesStart", request("a\\tb", R"([{"textStart":1,"textLength":2}])", "[]"),
     answer("a\\tb", bounds(0, "b", 2, 1))},
    {"HugeLengthSaturates", request("we gonna", R"([{"textStart":1,"textLength":18446744073709551615}])"),
     answer("we going to", bounds(0, "e going to", 1, 10))},
    {"NoSegments", request("we gonna", "[]"), answer("we going to", "")},
    {"SegmentsMissingRefused", R"({"entries":[],"text":"a"})", std::nullopt},
    {"NegativeStartRefused", request("a", R"([{"textStart":-1,"textLength":1}])"), std::nullopt},
    {"FractionalLengthRefused", request("a", R"([{"textStart":0,"textLength":1.5}])"), std::nullopt},
    {"LengthMissingRefused", request("a", R"([{"textStart":0}])"), std::nullopt},
    {"SegmentNotObjectRefused", request("a", "[[0,1]]"), std::nullopt},
    {"BadEntryRefused", request("a", "[]", R"([{"heard":"a","write":null}])"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, RebuildSegments, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
