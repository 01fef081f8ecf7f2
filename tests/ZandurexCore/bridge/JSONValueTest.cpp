#include <gtest/gtest.h>

#include <limits>

#include "bridge/CoreBridge.h"
#include "bridge/JSONValue.h"

namespace zandurex {
namespace {

using Kind = JSONValue::Kind;

struct DecodeRow {
  std::string name;
  std::string text;
  Kind kind;
  bool integer;
};

class JSONValueDecode : public testing::TestWithParam<DecodeRow> {};

TEST_P(JSONValueDecode, GivesKind) {
  const auto value = JSONValue::decode(GetParam().text);
  EXPECT_EQ(value.kind(), GetParam().kind);
  EXPECT_EQ(value.isInteger(), GetParam().integer);
}

const DecodeRow kDecodeRows[] = {
    {"Null", "null", Kind::null, false},      {"True", "true", Kind::boolean, false},
    {"Integer", "1", Kind::number, true},     {"NegativeInteger", "-50", Kind::number, true},
    {"Fraction", "1.5", Kind::number, false}, {"IntegralDouble", "50.0", Kind::number, false},
    {"Exponent", "1e2", Kind::number, false}, {"NumericString", R"("1")", Kind::string, false},
    {"EmptyArray", "[]", Kind::array, false}, {"EmptyObject", " {} ", Kind::object, false},
};

INSTANTIATE_TEST_SUITE_P(JSONValue, JSONValueDecode, testing::ValuesIn(kDecodeRows),
                         [](const auto& info) { return info.param.name; });

class JSONValueRefused : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(JSONValueRefused, IsNotJson) {
  try {
    JSONValue::decode(GetParam().second);
    FAIL() << "decoded";
  } catch (const JSONValue::DecodeError& error) {
    EXPECT_STREQ(error.what(), "не JSON");
  }
}

const std::pair<std::string, std::string> kRefusedRows[] = {
    {"Empty", ""},
    {"TrailingText", "1 2"},
    {"SingleQuotes", "{'a':1}"},
    {"InvalidUtf8InString", "\"\xC3\x28\""},
    {"NumberOverflow", "1e400"},
    {"Nested128Levels", std::string(128, '[') + std::string(128, ']')},
};

INSTANTIATE_TEST_SUITE_P(JSONValue, JSONValueRefused, testing::ValuesIn(kRefusedRows),
                         [](const auto& info) { return info.param.first; });

TEST(JSONValue, Nested127LevelsAccepted) {
  EXPECT_EQ(JSONValue::decode(std::string(127, '[') + std::string(127, ']')).kind(), Kind::array);
}

TEST(JSONValue, MixedArrayKeepsOrderAndCases) {
  const auto elements = JSONValue::decode(R"([1,"a",null,{"b":false}])").array();
  ASSERT_TRUE(elements);
  ASSERT_EQ(elements->size(), 4u);
  EXPECT_EQ((*elements)[0].integer(), 1);
  EXPECT_EQ((*elements)[1].string(), "a");
  EXPECT_EQ((*elements)[2].kind(), Kind::null);
  EXPECT_EQ((*elements)[3].member("b")->boolean(), false);
}

TEST(JSONValue, LargeIntegerKeepsEveryDigit) {
  const auto value = JSONValue::decode("9007199254740993");
  EXPECT_EQ(value.integer(), 9007199254740993);
  EXPECT_EQ(value.serialized(), "9007199254740993");
}

TEST(JSONValue, SerializedRoundTripKeepsIntegersAndDoublesApart) {
  const std::string text = R"({"a":[50,50.0,-0.5],"b":{"c":true,"d":null},"e":"ж"})";
  const auto value = JSONValue::decode(text);
  EXPECT_EQ(value.serialized(), text);
  EXPECT_EQ(JSONValue::decode(value.serialized()), value);
}

TEST(JSONValue, NonFiniteNumberRefusesToSerialize) {
  const JSONValue value(JSONValue::Array{1, std::numeric_limits<double>::infinity()});
  EXPECT_THROW(value.serialized(), JSONValue::EncodeError);
  EXPECT_THROW(JSONValue(std::numeric_limits<double>::quiet_NaN()).serialized(),
               JSONValue::EncodeError);
}

TEST(JSONValue, StringNotUtf8RefusesToSerialize) {
  EXPECT_THROW(JSONValue(std::string("\xFF")).serialized(), CoreBridge::Failure);
}

struct EqualityRow {
  std::string name;
  JSONValue lhs;
  JSONValue rhs;
  bool equal;
};

class JSONValueEquality : public testing::TestWithParam<EqualityRow> {};

TEST_P(JSONValueEquality, Compares) {
  EXPECT_EQ(GetParam().lhs == GetParam().rhs, GetParam().equal);
  EXPECT_EQ(GetParam().rhs == GetParam().lhs, GetParam().equal);
}

const EqualityRow kEqualityRows[] = {
    {"ObjectsRegardlessOfOrder", JSONValue::decode(R"({"a":1,"b":2})"),
     JSONValue::decode(R"({"b":2,"a":1})"), true},
    {"ArraysInOrderOnly", JSONValue::Array{1, 2}, JSONValue::Array{2, 1}, false},
    {"NumberIsNoBool", 1, true, false},
    {"IntegerEqualsIntegralDouble", 1, 1.0, true},
    {"SignedZeros", 0.0, -0.0, true},
    {"NullOnlyNull", nullptr, JSONValue::Object{}, false},
    {"StringIsNoNumber", "1", 1, false},
    {"DifferentMemberValue", JSONValue::Object{{"a", 1}}, JSONValue::Object{{"a", 2}}, false},
};

INSTANTIATE_TEST_SUITE_P(JSONValue, JSONValueEquality, testing::ValuesIn(kEqualityRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
