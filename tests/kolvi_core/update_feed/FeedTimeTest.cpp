#include <gtest/gtest.h>

#include "update_feed/FeedTime.h"

namespace kolvi::update_feed {
namespace {

struct TimeRow {
  std::string name;
  Json value;
  std::optional<double> seconds;
};

class FeedTime : public testing::TestWithParam<TimeRow> {};

TEST_P(FeedTime, ReadsSecondsSince1970) { EXPECT_EQ(seconds_from_value(GetParam().value), GetParam().seconds); }

constexpr double k2030 = 1893456000;

const TimeRow kRows[] = {
    {"Utc", "2030-01-01T00:00:00Z", k2030},
    {"PositiveZone", "2030-01-01T02:00:00+02:00", k2030},
    {"NegativeZone", "2029-12-31T19:30:00-04:30", k2030},
    {"Fraction", "2030-01-01T00:00:00.5Z", k2030 + 0.5},
    {"LongFraction", "2030-01-01T00:00:00.250000000000Z", k2030 + 0.25},
    {"LeapDay", "2028-02-29T00:00:00Z", 1835395200},
    {"CenturyLeapDay", "2000-02-29T12:00:00Z", 951868800 - 43200},
    {"BeforeEpoch", "1969-12-31T23:59:59Z", -1},
    {"LatestMoment", "9999-12-31T23:59:59Z", 253402300799},
    {"IntegerNumber", 1893456000, k2030},
    {"NegativeNumber", -5, -5},
    {"FractionalNumber", 1.5, 1.5},
    {"NoLeapDay", "2030-02-29T00:00:00Z", std::nullopt},
    {"CenturyWithoutLeapDay", "2100-02-29T00:00:00Z", std::nullopt},
    {"DayThirtyOneOfApril", "2030-04-31T00:00:00Z", std::nullopt},
    {"MonthZero", "2030-00-01T00:00:00Z", std::nullopt},
    {"Hour24", "2030-01-01T24:00:00Z", std::nullopt},
    {"LeapSecond", "2030-01-01T23:59:60Z", std::nullopt},
    {"NoZone", "2030-01-01T00:00:00", std::nullopt},
    {"SpaceSeparator", "2030-01-01 00:00:00Z", std::nullopt},
    {"LowerCaseT", "2030-01-01t00:00:00Z", std::nullopt},
    {"LowerCaseZ", "2030-01-01T00:00:00z", std::nullopt},
    {"EmptyFraction", "2030-01-01T00:00:00.Z", std::nullopt},
    {"TwoZones", "2030-01-01T00:00:00Z+00:00", std::nullopt},
    {"ZoneWithoutColon", "2030-01-01T00:00:00+0200", std::nullopt},
    {"ZoneHour24", "2030-01-01T00:00:00+24:00", std::nullopt},
    {"ZoneMinute60", "2030-01-01T00:00:00+01:60", std::nullopt},
    {"TrailingSpace", "2030-01-01T00:00:00Z ", std::nullopt},
    {"DateOnly", "2030-01-01", std::nullopt},
    {"FullWidthDigit", "２030-01-01T00:00:00Z", std::nullopt},
    {"NullValue", nullptr, std::nullopt},
    {"BooleanValue", true, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, FeedTime, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi::update_feed
