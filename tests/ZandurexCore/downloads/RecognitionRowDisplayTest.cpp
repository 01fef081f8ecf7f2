#include "downloads/RecognitionRowDisplay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zandurex {
namespace {

// Keys stand for their texts, so the test sees which key was used.
std::string keyItself(std::string_view key) { return "[" + std::string(key) + "]"; }

struct DisplayRow {
  std::string name;
  DownloadState state;
  std::optional<double> openingSeconds;
  std::string status;
  std::optional<double> fraction;
  bool indeterminate;
};

class RecognitionRowDisplayTest : public testing::TestWithParam<DisplayRow> {};

TEST_P(RecognitionRowDisplayTest, StatusAndBarFollowTheState) {
  const auto display = RecognitionRowDisplay::of(DownloadResource::parakeet, GetParam().state,
                                                 GetParam().openingSeconds, keyItself);
  EXPECT_EQ(display.status, GetParam().status);
  EXPECT_EQ(display.fraction, GetParam().fraction);
  EXPECT_EQ(display.indeterminate, GetParam().indeterminate);
  EXPECT_EQ(display.title, "[downloads.resource.parakeet.title]");
}

INSTANTIATE_TEST_SUITE_P(
    States, RecognitionRowDisplayTest,
    testing::ValuesIn(std::vector<DisplayRow>{
        {"DownloadingHalfWay", DownloadState::downloading(0.505), std::nullopt, "[downloads.status.downloading] 51%",
         0.505, false},
        {"DownloadingUnknown", DownloadState::downloading(), std::nullopt, "[downloads.status.downloading]",
         std::nullopt, true},
        {"Checking", DownloadState::checking(), std::nullopt, "[downloads.status.checking]", std::nullopt, true},
        {"NotStarted", DownloadState::notDownloaded(), std::nullopt, "[downloads.status.notStarted]", 0.0, false},
        {"Ready", DownloadState::ready(), std::nullopt, "[downloads.status.ready]", 1.0, false},
        {"OpeningWithTimer", DownloadState::opening(), 75.9, "[downloads.status.opening] 1:15", std::nullopt, true},
        {"Failed", DownloadState::failed("downloads.failure.network"), std::nullopt, "[downloads.status.failed]", 0.0,
         false},
    }),
    [](const auto& info) { return info.param.name; });

TEST(RecognitionRowDisplay, FailureShowsItsReasonInRed) {
  const auto display = RecognitionRowDisplay::of(DownloadResource::vad, DownloadState::failed("downloads.failure.network"),
                                                 std::nullopt, keyItself);
  EXPECT_EQ(display.tint, RecognitionRowDisplay::Tint::failed);
  EXPECT_EQ(display.failureReason, "[downloads.failure.network]");
}

struct TimerRow {
  std::string name;
  DownloadResource resource;
  double openedFor;
  DownloadState end;
  std::optional<int> remembered;
};

class OpeningTimerTest : public testing::TestWithParam<TimerRow> {};

TEST_P(OpeningTimerTest, OnlyALongTransducerOpeningIsRemembered) {
  OpeningTimer timer;
  EXPECT_EQ(timer.observe(GetParam().resource, DownloadState::opening(), 1000), std::nullopt);
  timer.observe(GetParam().resource, DownloadState::opening(), 1005);  // keeps its start
  EXPECT_EQ(timer.since(), 1000);
  EXPECT_EQ(timer.observe(GetParam().resource, GetParam().end, 1000 + GetParam().openedFor), GetParam().remembered);
  EXPECT_EQ(timer.since(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningTimerTest,
                         testing::ValuesIn(std::vector<TimerRow>{
                             {"JustShort", DownloadResource::parakeet, 19.9, DownloadState::ready(), std::nullopt},
                             {"AMinuteAndAQuarter", DownloadResource::parakeet, 75, DownloadState::ready(), 75},
                             {"TwoHours", DownloadResource::parakeet, 7200, DownloadState::ready(), 3600},
                             {"Failed", DownloadResource::parakeet, 75, DownloadState::failed("x"), std::nullopt},
                             {"VoiceActivity", DownloadResource::vad, 75, DownloadState::ready(), std::nullopt},
                         }),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
