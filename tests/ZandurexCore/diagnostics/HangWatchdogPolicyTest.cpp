#include <gtest/gtest.h>

#include "diagnostics/HangWatchdogPolicy.h"

namespace zandurex {
namespace {

struct DueRow {
  std::string name;
  double now;
  double lastMainAnswer;
  std::optional<double> lastSample;
  std::optional<double> previousTick;
  bool due;
};

class HangDue : public testing::TestWithParam<DueRow> {};

TEST_P(HangDue, Decides) {
  const auto& row = GetParam();
  EXPECT_EQ(HangWatchdogPolicy{}.shouldSample(row.now, row.lastMainAnswer, row.lastSample, row.previousTick), row.due);
}

const DueRow kDueRows[] = {
    {"SilentJustUnderThreshold", 102.9, 100.0, std::nullopt, 101.9, false},
    {"SilentExactlyThreshold", 103.0, 100.0, std::nullopt, 102.0, true},
    {"FirstTickHasNoPreviousTick", 110.0, 100.0, std::nullopt, std::nullopt, true},
    {"WatchdogHeldUpBySleep", 110.0, 100.0, std::nullopt, 107.4, false},
    {"GapOfExactlyTwoAndAHalfTicksCounts", 110.0, 100.0, std::nullopt, 107.5, true},
    {"WithinCooldown", 159.9, 150.0, 100.0, 158.9, false},
    {"CooldownOver", 160.0, 150.0, 100.0, 159.0, true},
};

INSTANTIATE_TEST_SUITE_P(Diagnostics, HangDue, testing::ValuesIn(kDueRows),
                         [](const auto& info) { return info.param.name; });

TEST(HangWatchdogPolicyTest, FileNameHasFixedDigitsAndTheTwentyFourHourClock) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 0;
  time.tm_mday = 5;
  time.tm_hour = 21;
  time.tm_min = 3;
  time.tm_sec = 9;
  EXPECT_EQ(HangWatchdogPolicy::fileName(time), "hang-20260105-210309.txt");
}

struct DeleteRow {
  std::string name;
  std::int64_t maxFiles;
  std::vector<std::string> existing;
  std::vector<std::string> deleted;
};

class HangFilesToDelete : public testing::TestWithParam<DeleteRow> {};

TEST_P(HangFilesToDelete, OldestBeyondTheLimit) {
  HangWatchdogPolicy policy;
  policy.maxFiles = GetParam().maxFiles;
  EXPECT_EQ(policy.filesToDelete(GetParam().existing), GetParam().deleted);
}

const std::vector<std::string> kSix = {"hang-20260105-210309.txt", "notes.txt",
                                       "hang-20260101-000000.txt", "hang-20260103-120000.txt",
                                       "hang-20260102-000000.txt", "hang-20260104-000000.txt",
                                       "hang-20260106-000000.txt"};

const DeleteRow kDeleteRows[] = {
    {"OldestOfSix", 5, kSix, {"hang-20260101-000000.txt"}},
    {"ZeroDeletesEveryReport",
     0,
     {"hang-20260102-000000.txt", "x.txt", "hang-20260101-000000.txt"},
     {"hang-20260101-000000.txt", "hang-20260102-000000.txt"}},
    {"NegativeLikeZero", -2, {"hang-20260101-000000.txt"}, {"hang-20260101-000000.txt"}},
    {"FewerThanKept", 5, {"hang-20260101-000000.txt"}, {}},
    {"LookAlikesKept", 0, {"hang-2026010-000000.txt", "hang-20260101-000000.txt.bak", "xhang-20260101-000000.txt"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Diagnostics, HangFilesToDelete, testing::ValuesIn(kDeleteRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
