#include "downloads/DownloadState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandurex {
namespace {

struct RuleRow {
  std::string name;
  DownloadState state;
  bool active;
  bool retry;
};

class DownloadStateRuleTest : public testing::TestWithParam<RuleRow> {};

TEST_P(DownloadStateRuleTest, ActiveAndRetryFollowTheCore) {
  EXPECT_EQ(GetParam().state.isActive(), GetParam().active);
  EXPECT_EQ(GetParam().state.offersRetry(), GetParam().retry);
}

INSTANTIATE_TEST_SUITE_P(States, DownloadStateRuleTest,
                         testing::ValuesIn(std::vector<RuleRow>{
                             {"Downloading", DownloadState::downloading(), true, false},
                             {"Queued", DownloadState::queued(), true, false},
                             {"Opening", DownloadState::opening(), true, false},
                             {"Cancelling", DownloadState::cancelling(), true, false},
                             {"Checking", DownloadState::checking(), false, false},
                             {"Ready", DownloadState::ready(), false, false},
                             {"Failed", DownloadState::failed("downloads.failure.network"), false, true},
                             {"Cancelled", DownloadState::cancelled(), false, true},
                             {"NotDownloaded", DownloadState::notDownloaded(), false, true},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST(DownloadState, EqualityComparesCaseAndPayload) {
  EXPECT_EQ(DownloadState::downloading(), DownloadState::downloading());
  EXPECT_NE(DownloadState::downloading(), DownloadState::downloading(0.0));
  EXPECT_EQ(DownloadState::downloading(0.5), DownloadState::downloading(0.5));
  EXPECT_NE(DownloadState::failed("a"), DownloadState::failed("b"));
  EXPECT_EQ(DownloadState::cancelled().kindName(), "cancelled");
  EXPECT_EQ(DownloadState::notDownloaded().kindName(), "notDownloaded");
}

}  // namespace
}  // namespace zandurex
