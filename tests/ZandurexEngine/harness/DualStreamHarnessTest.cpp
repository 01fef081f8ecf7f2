#include "harness/DualStreamHarness.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

struct ParseRow {
  std::string name;
  std::vector<std::string> arguments;
  std::optional<MeetingDualStreamArguments> expected;
};
void PrintTo(const ParseRow& row, std::ostream* out) { *out << row.name; }

class DualStreamArguments : public testing::TestWithParam<ParseRow> {};

const std::vector<ParseRow> parseRows = {
    {"SwitchAndTwoPaths", {"--meeting-dual-stream", "me.wav", "them.wav"}, MeetingDualStreamArguments{"me.wav", "them.wav"}},
    {"OnePath", {"--meeting-dual-stream", "me.wav"}, std::nullopt},
    {"ThreePaths", {"--meeting-dual-stream", "a", "b", "c"}, std::nullopt},
    {"OtherSwitch", {"--meeting", "a", "b"}, std::nullopt},
    {"SwitchInOtherCase", {"--Meeting-Dual-Stream", "a", "b"}, std::nullopt},
};

TEST_P(DualStreamArguments, ParseOnlyTheExactSwitch) {
  EXPECT_EQ(MeetingDualStreamArguments::parse(GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DualStreamArguments, testing::ValuesIn(parseRows),
                         [](const auto& info) { return info.param.name; });

// Writes what it is fed; the n-th session made fails its feed when asked.
class LoggedSession final : public DualStreamSession {
 public:
  LoggedSession(std::string& log, bool failing) : log_(log), failing_(failing) {}
  void feed(std::span<const float> samples) override {
    if (failing_) throw std::runtime_error("feed failed");
    log_ += std::to_string(samples.size()) + " ";
  }
  std::string finish() override { return log_ + "done"; }

 private:
  std::string& log_;
  bool failing_;
};

TEST(DualStreamHarness, FeedsEachStreamInChunksThenFinishes) {
  std::vector<std::string> logs(2);
  int made = 0;
  const auto result = DualStreamHarness::run(std::vector<float>(4000), {}, 1600, [&] {
    return std::make_unique<LoggedSession>(logs[made++], false);
  });
  EXPECT_EQ(result, (DualStreamResult{"1600 1600 800 done", "done"}));
}

TEST(DualStreamHarness, FailingFeedFailsTheRunAndStopsTheOtherStream) {
  std::vector<std::string> logs(2);
  int made = 0;
  EXPECT_THROW(DualStreamHarness::run(std::vector<float>(10), std::vector<float>(1'000'000), 1, [&] {
    const bool failing = made == 0;
    return std::make_unique<LoggedSession>(logs[made++], failing);
  }),
               std::runtime_error);
  EXPECT_LT(logs[1].size(), std::string("1 ").size() * 1'000'000) << "the other stream was stopped";
}

TEST(DualStreamHarness, FailingMakerFailsTheRun) {
  EXPECT_THROW(DualStreamHarness::run({}, {}, 1, []() -> std::unique_ptr<DualStreamSession> {
    throw std::runtime_error("no session");
  }),
               std::runtime_error);
}

}  // namespace
}  // namespace zandurex::test
