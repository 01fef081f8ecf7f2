#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "audio/CaptureTailTracker.h"
#include "audio/InputGain.h"
#include "audio/QuietMicCheck.h"

namespace zandurex {
namespace {

std::vector<float> constant(std::size_t count, float value) {
  return std::vector<float>(count, value);
}

// Frames of 320 samples whose level is the given number of dBFS.
std::vector<float> framesAt(double decibels, std::size_t frames) {
  return constant(frames * 320, static_cast<float>(std::pow(10.0, decibels / 20)));
}

TEST(CaptureTailTrackerTest, FrameSizesFollowTheRate) {
  EXPECT_EQ(CaptureTailTracker(16000).frameLength(), 320);
  EXPECT_EQ(CaptureTailTracker(16000).maxFrames(), 3000);
  EXPECT_EQ(CaptureTailTracker(48000).frameLength(), 960);
  EXPECT_EQ(CaptureTailTracker(0).frameLength(), 1);
  EXPECT_THROW(CaptureTailTracker(std::numeric_limits<double>::infinity()),
               std::invalid_argument);
  EXPECT_EQ(CaptureTail::grace(), std::chrono::milliseconds(400));
  EXPECT_EQ(CaptureTail::extraMax(), std::chrono::milliseconds(800));
}

TEST(CaptureTailTrackerTest, PartialFramesWaitForTheNextBlock) {
  CaptureTailTracker tracker(16000);
  tracker.feed(constant(1000, 0.1f));
  EXPECT_EQ(tracker.frameDecibels().size(), 3u);
  EXPECT_EQ(tracker.pendingSamples(), 40u);
  tracker.feed(constant(280, 0.1f));
  EXPECT_EQ(tracker.frameDecibels().size(), 4u);
  EXPECT_EQ(tracker.pendingSamples(), 0u);
  EXPECT_NEAR(*tracker.frameDecibels()[0], -20, 1e-6);
}

TEST(CaptureTailTrackerTest, SilenceHasNoLevelAndFullScaleIsZero) {
  CaptureTailTracker tracker(16000);
  tracker.feed(constant(320, 0.0f));
  std::vector<float> square(320);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = i % 2 ? 1.0f : -1.0f;
  tracker.feed(square);
  EXPECT_EQ(tracker.frameDecibels()[0], std::nullopt);
  EXPECT_DOUBLE_EQ(*tracker.frameDecibels()[1], 0);
}

TEST(CaptureTailTrackerTest, HistoryKeepsTheLastMinute) {
  CaptureTailTracker tracker(16000);
  tracker.feed(constant(16000 * 60, 0.1f));
  EXPECT_EQ(tracker.frameDecibels().size(), 3000u);
  tracker.feed(framesAt(-40, 1));
  EXPECT_EQ(tracker.frameDecibels().size(), 3000u);
  EXPECT_NEAR(*tracker.frameDecibels().back(), -40, 1e-6);
}

struct TailRow {
  std::string name;
  std::vector<std::pair<double, std::size_t>> stretches;  // level, frames
  bool speaking;
};

class CaptureTailSpeakingTest : public testing::TestWithParam<TailRow> {};

TEST_P(CaptureTailSpeakingTest, CoreDecidesOnTheHistory) {
  CaptureTailTracker tracker(16000);
  for (const auto& [level, frames] : GetParam().stretches) tracker.feed(framesAt(level, frames));
  EXPECT_EQ(tracker.isSpeaking(), GetParam().speaking);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, CaptureTailSpeakingTest,
    testing::Values(TailRow{"TooShort", {{-70, 14}, {-20, 10}}, false},
                    TailRow{"NoContrast", {{-30, 25}}, false},
                    TailRow{"SpeechAtTheEnd", {{-70, 20}, {-20, 10}}, true},
                    TailRow{"SilenceAfterSpeech", {{-70, 20}, {-20, 10}, {-70, 10}}, false}),
    [](const auto& info) { return info.param.name; });

TEST(CaptureTailSpeakingTest, SilentNewestFramesAreNeverSpeech) {
  CaptureTailTracker tracker(16000);
  tracker.feed(framesAt(-70, 20));
  tracker.feed(framesAt(-20, 10));
  tracker.feed(constant(3200, 0.0f));
  EXPECT_FALSE(tracker.isSpeaking());
}

TEST(QuietMicCheckTest, MeasuresOnlyAfterSpeechStarts) {
  QuietMicCheck check(16000);
  EXPECT_EQ(check.frameLength(), 320);
  EXPECT_EQ(check.framesNeeded(), 75);
  EXPECT_EQ(check.feed(constant(30000, 0.1f)), std::nullopt);
  EXPECT_TRUE(check.frameDecibels().empty());
}

TEST(QuietMicCheckTest, OneBigBlockGivesTheVerdictAndDropsTheRest) {
  QuietMicCheck check(16000);
  check.speechStarted();
  const auto verdict = check.feed(framesAt(-50, 30000 / 320 + 1));
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->quiet);
  EXPECT_NEAR(*verdict->loudnessDecibels, -50, 1e-6);
  EXPECT_EQ(check.pendingSamples(), 0u);
  check.speechStarted();
  EXPECT_EQ(check.feed(framesAt(-10, 100)), std::nullopt);
}

TEST(QuietMicCheckTest, WindowOfZerosIsNotQuietAndHasNoLoudness) {
  QuietMicCheck check(16000);
  check.speechStarted();
  EXPECT_EQ(check.feed(constant(23999, 0.0f)), std::nullopt);
  const auto verdict = check.feed(constant(1, 0.0f));
  ASSERT_TRUE(verdict);
  EXPECT_EQ(*verdict, (QuietMicCheck::Verdict{false, std::nullopt}));
}

TEST(QuietMicCheckTest, LoudSpeechIsNotQuiet) {
  QuietMicCheck check(16000);
  check.speechStarted();
  const auto verdict = check.feed(framesAt(-20, 75));
  ASSERT_TRUE(verdict);
  EXPECT_FALSE(verdict->quiet);
}

TEST(InputGainTest, LimitsComeFromTheCore) {
  const auto& limits = InputGainLimits::current();
  EXPECT_EQ(limits.frameDivisor, 20);
  EXPECT_EQ(limits.noisePercentile, 10);
  EXPECT_FLOAT_EQ(InputGain::decibels(), 3);
  EXPECT_FLOAT_EQ(InputGain::floorDBFS(), -45);
}

TEST(InputGainTest, LessThanAFrameIsMeasuredWhole) {
  EXPECT_NEAR(InputGain::activeSpeechLevelDBFS(constant(799, 0.1f), 16000), -20, 1e-4);
}

TEST(InputGainTest, ActiveFramesStandOutOfTheNoise) {
  std::vector<float> samples;
  for (int frame = 0; frame < 20; ++frame) {
    const float amplitude = frame == 5 ? 0.5f : frame == 12 ? 0.25f : 0.001f;
    const auto part = constant(800, amplitude);
    samples.insert(samples.end(), part.begin(), part.end());
  }
  const double expected = 10 * std::log10((0.25 + 0.0625) / 2);
  EXPECT_NEAR(InputGain::activeSpeechLevelDBFS(samples, 16000), expected, 1e-4);
}

TEST(InputGainTest, EvenEnergyHasNoActiveFrameAndMeasuresThatEnergy) {
  EXPECT_NEAR(InputGain::activeSpeechLevelDBFS(constant(16000, 0.01f), 16000), -40, 1e-4);
}

struct GainRow {
  std::string name;
  float amplitude;
  bool attenuates;
};

class InputGainDecisionTest : public testing::TestWithParam<GainRow> {};

TEST_P(InputGainDecisionTest, AttenuatesAboveTheFloor) {
  const auto samples = constant(16000, GetParam().amplitude);
  EXPECT_EQ(InputGain::shouldAttenuate(samples), GetParam().attenuates);
  const auto out = InputGain::attenuated(samples);
  EXPECT_NEAR(out[0], GetParam().attenuates ? GetParam().amplitude * 0.70795f : GetParam().amplitude,
              1e-6);
}

INSTANTIATE_TEST_SUITE_P(Levels, InputGainDecisionTest,
                         testing::Values(GainRow{"Minus40", 0.01f, true},
                                         GainRow{"Minus46", 0.005f, false}),
                         [](const auto& info) { return info.param.name; });

TEST(InputGainTest, EmptyAndApply) {
  EXPECT_FALSE(InputGain::shouldAttenuate({}));
  EXPECT_TRUE(InputGain::attenuated({}).empty());
  const auto out = InputGain::apply(std::vector<float>{1, -1});
  EXPECT_NEAR(out[0], 0.70795, 1e-5);
  EXPECT_NEAR(out[1], -0.70795, 1e-5);
}

}  // namespace
}  // namespace zandurex
