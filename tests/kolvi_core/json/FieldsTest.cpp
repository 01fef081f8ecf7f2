#include "json/Fields.h"

#include <gtest/gtest.h>

namespace kolvi::json {
namespace {

using State = Field<std::int64_t>::State;

struct IntegerRow {
  std::string name;
  Json object;
  State state;
  std::int64_t value;
};

class StrictInteger : public testing::TestWithParam<IntegerRow> {};

TEST_P(StrictInteger, ReadsOnlyWholeSigned64BitNumbers) {
  const auto field = strict_optional<std::int64_t>(GetParam().object, "n");
  EXPECT_EQ(field.state, GetParam().state);
  if (field.has_value()) {
    EXPECT_EQ(field.value, GetParam().value);
  }
}

const IntegerRow kIntegerRows[] = {
    {"Absent", Json::object(), State::Absent, 0},
    {"NullIsAbsent", Json::parse(R"({"n":null})"), State::Absent, 0},
    {"Integer", Json::parse(R"({"n":5})"), State::Value, 5},
    {"Negative", Json::parse(R"({"n":-7})"), State::Value, -7},
    {"Int64Max", Json::parse(R"({"n":9223372036854775807})"), State::Value, INT64_MAX},
    {"AboveInt64Max", Json::parse(R"({"n":9223372036854775808})"), State::Mistyped, 0},
    {"WrittenWithFraction", Json::parse(R"({"n":5.0})"), State::Mistyped, 0},
    {"WrittenWithExponent", Json::parse(R"({"n":5e0})"), State::Mistyped, 0},
    {"String", Json::parse(R"({"n":"5"})"), State::Mistyped, 0},
    {"Boolean", Json::parse(R"({"n":true})"), State::Mistyped, 0},
    {"Array", Json::parse(R"({"n":[5]})"), State::Mistyped, 0},
};

INSTANTIATE_TEST_SUITE_P(Fields, StrictInteger, testing::ValuesIn(kIntegerRows),
                         [](const auto& info) { return info.param.name; });

struct UnsignedRow {
  std::string name;
  Json object;
  Field<std::uint64_t>::State state;
  std::uint64_t value;
};

class StrictUnsigned : public testing::TestWithParam<UnsignedRow> {};

TEST_P(StrictUnsigned, ReadsOnlyWholeNonNegativeNumbers) {
  const auto field = strict_optional<std::uint64_t>(GetParam().object, "n");
  EXPECT_EQ(field.state, GetParam().state);
  if (field.has_value()) {
    EXPECT_EQ(field.value, GetParam().value);
  }
}

using UnsignedState = Field<std::uint64_t>::State;

const UnsignedRow kUnsignedRows[] = {
    {"NullIsAbsent", Json::parse(R"({"n":null})"), UnsignedState::Absent, 0},
    {"Zero", Json::parse(R"({"n":0})"), UnsignedState::Value, 0},
    {"NegativeZero", Json::parse(R"({"n":-0})"), UnsignedState::Value, 0},
    {"Uint64Max", Json::parse(R"({"n":18446744073709551615})"), UnsignedState::Value, UINT64_MAX},
    {"Negative", Json::parse(R"({"n":-1})"), UnsignedState::Mistyped, 0},
    {"WrittenWithFraction", Json::parse(R"({"n":1.0})"), UnsignedState::Mistyped, 0},
    {"String", Json::parse(R"({"n":"1"})"), UnsignedState::Mistyped, 0},
};

INSTANTIATE_TEST_SUITE_P(Fields, StrictUnsigned, testing::ValuesIn(kUnsignedRows),
                         [](const auto& info) { return info.param.name; });

TEST(StrictNumber, AcceptsIntegersAsDoublesAndRefusesStrings) {
  EXPECT_EQ(strict_optional<double>(Json::parse(R"({"n":5})"), "n").value, 5.0);
  EXPECT_EQ(strict_optional<double>(Json::parse(R"({"n":2.5})"), "n").value, 2.5);
  EXPECT_TRUE(strict_optional<double>(Json::parse(R"({"n":"5"})"), "n").mistyped());
  EXPECT_FALSE(strict_optional<double>(Json::parse(R"({"n":null})"), "n").has_value());
}

TEST(EnumOrDefault, MatchesByteForByteElseDefaults) {
  const auto read = [](const char* text) {
    return enum_or_default(Json::parse(text), "mode", {"press", "hold"}, "press");
  };
  EXPECT_EQ(read(R"({"mode":"hold"})").value, "hold");
  EXPECT_EQ(read(R"({"mode":"Hold"})").value, "press");
  EXPECT_EQ(read(R"({"mode":"other"})").value, "press");
  EXPECT_EQ(read(R"({})").value, "press");
  EXPECT_EQ(read(R"({"mode":null})").value, "press");
  EXPECT_TRUE(read(R"({"mode":1})").mistyped());
}

TEST(OptionalStringArray, AnyNonStringElementMeansNoList) {
  EXPECT_EQ(optional_string_array(Json::parse(R"({"l":["a","b"]})"), "l"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(optional_string_array(Json::parse(R"({"l":[]})"), "l"), std::vector<std::string>{});
  EXPECT_EQ(optional_string_array(Json::parse(R"({"l":["a",1]})"), "l"), std::nullopt);
  EXPECT_EQ(optional_string_array(Json::parse(R"({"l":"a"})"), "l"), std::nullopt);
  EXPECT_EQ(optional_string_array(Json::parse(R"({})"), "l"), std::nullopt);
}

TEST(FieldRules, RequiredAndFlagRules) {
  const Json object = Json::parse(R"({"s":"x","n":2,"t":true,"wrong":"yes","nil":null})");
  EXPECT_EQ(require_string(object, "s"), "x");
  EXPECT_THROW(require_string(object, "n"), RequestRefused);
  EXPECT_THROW(require_string(object, "nil"), RequestRefused);
  EXPECT_THROW(require_string(object, "missing"), RequestRefused);
  EXPECT_EQ(require_number(object, "n"), 2.0);
  EXPECT_THROW(require_number(object, "s"), RequestRefused);
  EXPECT_TRUE(optional_flag(object, "t"));
  EXPECT_FALSE(optional_flag(object, "missing"));
  EXPECT_FALSE(optional_flag(object, "nil"));
  EXPECT_THROW(optional_flag(object, "wrong"), RequestRefused);
  EXPECT_FALSE(lenient_flag(object, "wrong"));
  EXPECT_TRUE(lenient_flag(object, "t"));
  EXPECT_THROW(require_object(Json::array()), RequestRefused);
}

TEST(FieldRules, MistypedFieldRefusesWhenUsed) {
  const auto field = strict_optional<std::int64_t>(Json::parse(R"({"n":"5"})"), "n");
  EXPECT_THROW(field.value_or(1), RequestRefused);
  EXPECT_EQ(strict_optional<std::int64_t>(Json::object(), "n").value_or(1), 1);
}

}  // namespace
}  // namespace kolvi::json
