#include "speech/LatencyLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zandurex::test {
namespace {

TEST(LatencyLimits, PauseRangeIsTheCoresSilenceRange) {
  const auto& limits = LatencyLimits::shared();
  EXPECT_DOUBLE_EQ(limits.pause.minimum, 0.2);
  EXPECT_DOUBLE_EQ(limits.pause.maximum, 3.0);
  EXPECT_DOUBLE_EQ(limits.pause.step, 0.05);
  EXPECT_DOUBLE_EQ(limits.ceiling.minimum, 3.0);
  EXPECT_DOUBLE_EQ(limits.ceiling.maximum, 30.0);
  EXPECT_DOUBLE_EQ(limits.ceiling.step, 1.0);
}

struct SnapRow {
  std::string name;
  bool ceiling;
  double value;
  double snapped;
};

class Snapping : public testing::TestWithParam<SnapRow> {};

TEST_P(Snapping, SettlesInsideTheRangeOnAStep) {
  const auto& row = GetParam();
  const LatencyLimits limits;
  const auto& range = row.ceiling ? limits.ceiling : limits.pause;
  EXPECT_NEAR(range.snapped(row.value), row.snapped, 1e-9);
}

const SnapRow snapRows[] = {
    {"PauseBelowRange", false, 0.0, 0.2},      {"PauseAboveRange", false, 9.0, 3.0},
    {"PauseOnStep", false, 1.25, 1.25},        {"PauseBetweenSteps", false, 1.27, 1.25},
    {"PauseRoundsUp", false, 1.28, 1.30},      {"PauseNotANumber", false, std::nan(""), 0.2},
    {"CeilingBelowRange", true, 1.0, 3.0},     {"CeilingAboveRange", true, 45.0, 30.0},
    {"CeilingWholeSeconds", true, 12.4, 12.0}, {"CeilingRoundsUp", true, 12.6, 13.0},
};
INSTANTIATE_TEST_SUITE_P(Table, Snapping, testing::ValuesIn(snapRows), [](const auto& info) { return info.param.name; });

struct TextRow {
  std::string name;
  bool ceiling;
  double value;
  std::string text;
};

class ValueText : public testing::TestWithParam<TextRow> {};

TEST_P(ValueText, WritesTheValueThenOneSpaceAndTheUnit) {
  const auto& row = GetParam();
  const LatencyLimits limits;
  const auto& range = row.ceiling ? limits.ceiling : limits.pause;
  EXPECT_EQ(range.valueText(row.value, "s"), row.text);
}

const TextRow textRows[] = {
    {"PauseMinimum", false, 0.2, "0.20 s"},
    {"PauseQuarter", false, 1.25, "1.25 s"},
    {"CeilingWhole", true, 12.0, "12 s"},
};
INSTANTIATE_TEST_SUITE_P(Table, ValueText, testing::ValuesIn(textRows), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
