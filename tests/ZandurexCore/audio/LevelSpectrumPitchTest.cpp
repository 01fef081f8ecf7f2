#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ZandurexCore/audio/SignalMaker.h"
#include "audio/AudioLevelMeter.h"
#include "audio/PitchTracker.h"
#include "audio/SpectrumAnalyzer.h"

namespace zandurex {
namespace {

using test::sine;

TEST(AudioLevelMeterTest, RisesWithAttackAndFallsWithRelease) {
  AudioLevelMeter meter;
  EXPECT_DOUBLE_EQ(AudioLevelMeter::defaultMinimumDecibels(), -60);
  EXPECT_NEAR(meter.update(1), 0.6, 1e-12);
  EXPECT_NEAR(meter.update(1), 0.84, 1e-12);
  AudioLevelMeter falling(-60, 0);
  falling.update(1);
  falling.update(1);
  falling.update(1);
  const double before = falling.smoothed();
  EXPECT_NEAR(falling.update(0.001f), before * 0.85, 1e-6);
}

TEST(SpectrumAnalyzerTest, BandEdgesAt16k) {
  SpectrumAnalyzer analyzer(16000);
  EXPECT_EQ(analyzer.edges(),
            (std::array<int, 12>{4, 5, 8, 11, 16, 23, 32, 46, 66, 94, 135, 192}));
}

TEST(SpectrumAnalyzerTest, NothingMovesBeforeTheWindowIsFull) {
  SpectrumAnalyzer analyzer(16000);
  const auto tone = sine(1000, 16000, 512);
  const auto& bands = analyzer.update(std::span(tone).first(511));
  EXPECT_TRUE(std::all_of(bands.begin(), bands.end(), [](double b) { return b == 0; }));
  EXPECT_GT(analyzer.update(std::span(tone).subspan(511))[6], 0);
}

TEST(SpectrumAnalyzerTest, FullScaleSineOnABinHasQuarterPower) {
  SpectrumAnalyzer analyzer(16000);
  const auto power = analyzer.powerSpectrum(sine(1000, 16000, 512));
  EXPECT_NEAR(power[32], 0.25, 1e-4);
  EXPECT_NEAR(power[33], 0.0625, 1e-4);  // the Hann window's neighbour
  EXPECT_LT(power[40], 1e-6);
}

TEST(SpectrumAnalyzerTest, KilohertzSineLightsItsBandFirst) {
  SpectrumAnalyzer analyzer(16000);
  const auto bands = analyzer.update(sine(1000, 16000, 512));
  // The band over bins 32..45 saturates; smoothing starts from 0 with 0.6.
  // Only the band below shares the window's leakage into bin 31.
  EXPECT_NEAR(bands[6], 0.6, 1e-9);
  EXPECT_GT(bands[5], 0);
  for (std::size_t band = 0; band < bands.size(); ++band) {
    if (band != 5 && band != 6) {
      EXPECT_EQ(bands[band], 0) << band;
    }
  }
}

TEST(SpectrumAnalyzerTest, SilenceDecaysTheBands) {
  SpectrumAnalyzer analyzer(16000);
  analyzer.update(sine(1000, 16000, 512));
  const auto bands = analyzer.update(std::vector<float>(512, 0.0f));
  EXPECT_NEAR(bands[6], 0.6 * 0.8, 1e-9);
}

TEST(PitchTrackerTest, NothingUntilTheWindowIsFull) {
  PitchTracker tracker(16000);
  EXPECT_EQ(tracker.update(sine(200, 16000, 1023, 0.5)), std::nullopt);
}

TEST(PitchTrackerTest, TwoHundredHertzToneGivesTwoHundredHertz) {
  PitchTracker tracker(16000);
  const auto pitch = tracker.update(sine(200, 16000, 1024, 0.5));
  ASSERT_TRUE(pitch);
  EXPECT_NEAR(*pitch, 200, 1);
}

TEST(PitchTrackerTest, LastPitchIsHeldForAQuarterSecondOfSilence) {
  PitchTracker tracker(16000);
  ASSERT_TRUE(tracker.update(sine(200, 16000, 1024, 0.5)));
  for (const std::size_t count : {1024, 1000, 1000, 976}) {  // 4000 samples in all
    EXPECT_TRUE(tracker.update(std::vector<float>(count, 0.0f))) << count;
  }
  EXPECT_EQ(tracker.update(std::vector<float>(1, 0.0f)), std::nullopt);
}

TEST(PitchTrackerTest, QuietSignalHasNoEstimate) {
  PitchTracker tracker(16000);
  EXPECT_EQ(tracker.estimate(sine(200, 16000, 1024, 0.004)), std::nullopt);
}

struct TintRow {
  std::string name;
  double hertz;
  double warmth;
  double hue;
};

class PitchTintTest : public testing::TestWithParam<TintRow> {};

TEST_P(PitchTintTest, WarmthAndHue) {
  const double warmth = PitchTracker::warmth(GetParam().hertz);
  EXPECT_NEAR(warmth, GetParam().warmth, 1e-12);
  EXPECT_NEAR(PitchTracker::hue(warmth), GetParam().hue, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tints, PitchTintTest,
                         testing::Values(TintRow{"Cold", 85, 0, 0.62}, TintRow{"Warm", 300, 1, 0.02},
                                         TintRow{"AboveWarm", 500, 1, 0.02},
                                         TintRow{"BelowCold", 50, 0, 0.62},
                                         TintRow{"NotANumber", std::nan(""), 0, 0.62}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
