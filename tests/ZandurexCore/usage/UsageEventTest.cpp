#include <gtest/gtest.h>

#include "usage/UsageEvent.h"

namespace zandurex {
namespace {

TEST(UsageEventTest, DictionaryFormCutsMillisecondsTowardZero) {
  const UsageEvent event{"onboarding.consent", 1.0009, {{"choice", JSONValue("yes")}}};
  EXPECT_EQ(UsageEvent::encodeList({event}), R"([{"name":"onboarding.consent","props":{"choice":"yes"},"ts":1000}])");
  EXPECT_EQ(UsageEvent::encodeList({}), "[]");
}

struct DecodeRow {
  std::string name;
  std::optional<std::string> bytes;
  std::vector<UsageEvent> events;
};

class UsageEventDecode : public testing::TestWithParam<DecodeRow> {};

TEST_P(UsageEventDecode, ReadsWhatItCan) { EXPECT_EQ(UsageEvent::decodeList(GetParam().bytes), GetParam().events); }

const DecodeRow kDecodeRows[] = {
    {"TimeInMilliseconds", R"([{"name":"e","ts":1500,"props":{"a":1}}])", {{"e", 1.5, {{"a", JSONValue(1)}}}}},
    {"ObjectInsteadOfArray", R"({"name":"e","ts":1})", {}},
    {"NotJson", "[{", {}},
    {"NoBytes", std::nullopt, {}},
    {"BadElementsSkipped",
     R"([{"name":"a"},{"name":"b","ts":"5"},{"name":"c","ts":2.5},{"name":"d","ts":7},{"ts":8}])",
     {{"d", 0.007, {}}}},
    {"PropsThatAreNoObjectAreNone", R"([{"name":"e","ts":0,"props":"x"}])", {{"e", 0, {}}}},
};

INSTANTIATE_TEST_SUITE_P(Usage, UsageEventDecode, testing::ValuesIn(kDecodeRows),
                         [](const auto& info) { return info.param.name; });

TEST(UsageEventTest, EveryEventReadOrMadeIsDistinct) {
  const auto read = UsageEvent::decodeList(R"([{"name":"e","ts":0},{"name":"e","ts":0}])");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0], read[1]);
  EXPECT_NE(read[0].identity, read[1].identity);
  EXPECT_NE(UsageEvent{}.identity, UsageEvent{}.identity);
}

}  // namespace
}  // namespace zandurex
