// The calling convention every request function shares: which request texts
// are refused with a null answer and how answers are written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ffi/CString.h"
#include "json/Writer.h"
#include "kolvi_core.h"

namespace kolvi {
namespace {

// A request function whose rule echoes the parsed request, so the written
// answer shows exactly what the reader read.
char* echo(const char* request) {
  return ffi::answer_request(request, [](const Json& parsed) { return parsed; });
}

std::optional<std::string> answer_to(const char* request) {
  char* answer = echo(request);
  if (answer == nullptr) return std::nullopt;
  std::string copy(answer);
  kolvi_string_free(answer);
  return copy;
}

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ReadRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: refused
};

class RequestReading : public testing::TestWithParam<ReadRow> {};

TEST_P(RequestReading, RefusesOrReads) {
  const auto& row = GetParam();
  EXPECT_EQ(answer_to(row.request.c_str()), row.answer);
}

const ReadRow kReadRows[] = {
    {"EmptyText", "", std::nullopt},
    {"OnlyWhitespace", " \n", std::nullopt},
    {"UnclosedObject", "{", std::nullopt},
    {"LetterAfterValue", "{}x", std::nullopt},
    {"TwoValues", "{} {}", std::nullopt},
    {"WhitespaceAround", " {}\n", "{}"},
    {"BadUtf8", "{\"a\":\"\xC3\x28\"}", std::nullopt},
    {"OverlongUtf8", "{\"a\":\"\xC0\xAF\"}", std::nullopt},
    {"EncodedSurrogate", "{\"a\":\"\xED\xA0\x80\"}", std::nullopt},
    {"ByteOrderMark", "\xEF\xBB\xBF{}", std::nullopt},
    {"LoneHighSurrogateEscape", "{\"a\":\"\\ud800\"}", std::nullopt},
    {"LoneLowSurrogateEscape", "{\"a\":\"\\udc00x\"}", std::nullopt},
    {"SurrogatePairEscape", "{\"a\":\"\\ud83d\\ude00\"}", "{\"a\":\"\xF0\x9F\x98\x80\"}"},
    {"UnescapedControlCharacter", "{\"a\":\"\t\"}", std::nullopt},
    {"NumberTooLargeForDouble", "{\"a\":1e400}", std::nullopt},
    {"DuplicateKeyKeepsLast", "{\"a\":1,\"a\":2}", "{\"a\":2}"},
    {"Depth127Read", nested(127), nested(127)},
    {"Depth128Refused", nested(128), std::nullopt},
    {"BracketsInStringsDoNotCount", "[\"" + std::string(200, '[') + "\"]", "[\"" + std::string(200, '[') + "\"]"},
    {"BareScalar", "5", "5"},
    {"IntegerBeyondInt64StaysInteger", "18446744073709551615", "18446744073709551615"},
    {"FractionStaysDouble", "5.0", "5.0"},
};

INSTANTIATE_TEST_SUITE_P(Convention, RequestReading, testing::ValuesIn(kReadRows),
                         [](const auto& info) { return info.param.name; });

TEST(RequestReading, NullPointerIsRefused) { EXPECT_EQ(echo(nullptr), nullptr); }

TEST(RequestReading, FreeAcceptsNull) { kolvi_string_free(nullptr); }

TEST(RequestReading, RuleRefusalGivesNullAndNoPartialAnswer) {
  char* answer = ffi::answer_request("{}", [](const Json&) -> Json { throw RequestRefused{}; });
  EXPECT_EQ(answer, nullptr);
}

struct WriteRow {
  std::string name;
  Json answer;
  std::string text;
};

class AnswerWriting : public testing::TestWithParam<WriteRow> {};

TEST_P(AnswerWriting, WritesCompactSortedJson) { EXPECT_EQ(json::write_answer(GetParam().answer), GetParam().text); }

const WriteRow kWriteRows[] = {
    {"DoubleOne", 1.0, "1.0"},
    {"IntegerThree", 3, "3"},
    {"DoubleThree", 3.0, "3.0"},
    {"NegativeZero", -0.0, "-0.0"},
    {"Quarter", 0.25, "0.25"},
    {"SmallestPositional", 0.00001, "0.00001"},
    {"BelowPositional", 0.000001, "1e-6"},
    {"LargestPositional", 9999999999999998.0, "9999999999999998.0"},
    {"FirstExponent", 1e16, "1e16"},
    {"SmallWithFraction", 1.5e-7, "1.5e-7"},
    {"NegativeLarge", -2.5e20, "-2.5e20"},
    {"Thirty", 30.0, "30.0"},
    {"ShortestDigits", 0.1, "0.1"},
    {"NaNAsNull", std::numeric_limits<double>::quiet_NaN(), "null"},
    {"InfinityAsNull", std::numeric_limits<double>::infinity(), "null"},
    {"NegativeInteger", -42, "-42"},
    {"KeysByBytes", Json{{"zeta", 1}, {"Alpha", 2}, {"beta", 3}, {"Z", 4}, {"a", 5}}, "{\"Alpha\":2,\"Z\":4,\"a\":5,\"beta\":3,\"zeta\":1}"},
    {"PrefixKeyFirst", Json{{"groupKey", 1}, {"group", 2}}, "{\"group\":2,\"groupKey\":1}"},
    {"NestedObjectsSorted", Json{{"b", Json{{"y", true}, {"x", nullptr}}}, {"a", Json::array({2, 1})}}, "{\"a\":[2,1],\"b\":{\"x\":null,\"y\":true}}"},
    {"AccentRaw", "\xC3\xA9", "\"\xC3\xA9\""},
    {"QuoteAndLineFeed", "a\"b\nc", "\"a\\\"b\\nc\""},
    {"NamedControlEscapes", "\b\t\f\r\\", "\"\\b\\t\\f\\r\\\\\""},
    {"OtherControlsAsUnicode", std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
    {"NulEscaped", std::string("a\0b", 3), "\"a\\u0000b\""},
    {"SolidusAndDeleteRaw", "/\x7f", "\"/\x7f\""},
};

INSTANTIATE_TEST_SUITE_P(Convention, AnswerWriting, testing::ValuesIn(kWriteRows),
                         [](const auto& info) { return info.param.name; });

TEST(AnswerWriting, EveryShortestDoubleReadsBack) {
  for (const double value : {0.1, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308, 2.2250738585072014e-308,
                             9007199254740993.0, 1e-5, 99999.99999, 1e15 + 0.5}) {
    const std::string text = json::format_double(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kolvi
