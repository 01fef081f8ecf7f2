#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hud/HUDLevelDrawState.h"
#include "hud/HUDLevelGate.h"

namespace zandurex {
namespace {

struct GateRow {
  std::string name;
  std::vector<double> instants;
  std::vector<bool> admitted;
};

const GateRow kGateRows[] = {
    {"SampleTwentyMillisecondsLaterIsDropped", {1.0, 1.02}, {true, false}},
    {"SampleAfterTheIntervalPasses", {1.0, 1.034}, {true, true}},
    {"DroppedSampleDoesNotMoveTheWindow", {1.0, 1.02, 1.034, 1.05}, {true, false, true, false}},
    {"SteadyFeedAtTenMillisecondsKeepsAboutThirtyPerSecond",
     {0.00, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08},
     {true, false, false, false, true, false, false, false, true}},
};

class LevelGate : public testing::TestWithParam<GateRow> {};

TEST_P(LevelGate, AppliesAtMostOncePerInterval) {
  HUDLevelGate gate;
  std::vector<bool> admitted;
  for (const double instant : GetParam().instants) admitted.push_back(gate.admits(instant));
  EXPECT_EQ(admitted, GetParam().admitted);
}

INSTANTIATE_TEST_SUITE_P(HUDLevel, LevelGate, testing::ValuesIn(kGateRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDLevel, FirstSampleAfterTheLevelShowsAgainPassesAtOnce) {
  HUDLevelGate gate;
  ASSERT_TRUE(gate.admits(1.0));
  gate.reset();
  EXPECT_TRUE(gate.admits(1.001));
}

struct HueRow {
  std::string name;
  std::optional<double> pitch;
  std::optional<double> hue;
};

const HueRow kHueRows[] = {
    {"LowVoiceIsBlue", 85, 0.62},
    {"HighVoiceIsRed", 300, 0.02},
    {"AboveTheTopStaysRed", 1000, 0.02},
    {"BelowTheBottomStaysBlue", 60, 0.62},
    {"NoPitchNoTint", std::nullopt, std::nullopt},
    {"NonFinitePitchNoTint", std::numeric_limits<double>::infinity(), std::nullopt},
};

class PitchHue : public testing::TestWithParam<HueRow> {};

TEST_P(PitchHue, FollowsThePitch) {
  const auto hue = pitchHue(GetParam().pitch);
  ASSERT_EQ(hue.has_value(), GetParam().hue.has_value());
  if (hue) {
    EXPECT_NEAR(*hue, *GetParam().hue, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(HUDLevel, PitchHue, testing::ValuesIn(kHueRows),
                         [](const auto& info) { return info.param.name; });

struct ClampRow {
  std::string name;
  double level;
  double clamped;
};

const ClampRow kClampRows[] = {
    {"InsideStays", 0.4, 0.4},
    {"NegativeIsZero", -0.5, 0},
    {"AboveOneIsOne", 3, 1},
    {"NaNIsZero", std::numeric_limits<double>::quiet_NaN(), 0},
    {"InfinityIsZero", std::numeric_limits<double>::infinity(), 0},
    {"NegativeInfinityIsZero", -std::numeric_limits<double>::infinity(), 0},
};

class LevelClamp : public testing::TestWithParam<ClampRow> {};

TEST_P(LevelClamp, KeepsTheLevelInRange) {
  EXPECT_EQ(HUDLevelDrawState::clampedLevel(GetParam().level), GetParam().clamped);
}

INSTANTIATE_TEST_SUITE_P(HUDLevel, LevelClamp, testing::ValuesIn(kClampRows),
                         [](const auto& info) { return info.param.name; });

struct DrawStep {
  HUDLevelStyle style;
  double level;
  std::string colour;
  bool advance;
  bool bandsChanged;
  bool draws;
};

struct DrawRow {
  std::string name;
  std::vector<DrawStep> steps;
};

constexpr auto kWave = HUDLevelStyle::wave;
constexpr auto kBar = HUDLevelStyle::bar;

const DrawRow kDrawRows[] = {
    {"UnchangedLevelIsNotRedrawn",
     {{kWave, 0.5, "#FFFFFF", true, false, true}, {kWave, 0.5, "#FFFFFF", true, false, false}}},
    {"ChangedLevelIsRedrawn", {{kWave, 0.5, "#FFFFFF", true, false, true}, {kWave, 0.6, "#FFFFFF", true, false, true}}},
    {"ColourChangeRedraws", {{kBar, 0.5, "#FFFFFF", true, false, true}, {kBar, 0.5, "#FF0000", true, false, true}}},
    {"StyleChangeRedraws", {{kBar, 0.5, "#FFFFFF", true, false, true}, {kWave, 0.5, "#FFFFFF", true, false, true}}},
    {"RestylingWithoutAdvanceRedraws",
     {{kBar, 0.5, "#FFFFFF", true, false, true}, {kBar, 0.5, "#FFFFFF", false, false, true}}},
    {"TimelineMovesOnEverySample",
     {{HUDLevelStyle::timeline, 0.5, "#FFFFFF", true, false, true},
      {HUDLevelStyle::timeline, 0.5, "#FFFFFF", true, false, true}}},
    {"MarqueeAlwaysDraws",
     {{HUDLevelStyle::marquee, 0.5, "#FFFFFF", true, false, true},
      {HUDLevelStyle::marquee, 0.5, "#FFFFFF", true, false, true}}},
    {"SpectrumRedrawsForNewBandsOnly",
     {{HUDLevelStyle::spectrum, 0.5, "#FFFFFF", true, false, true},
      {HUDLevelStyle::spectrum, 0.5, "#FFFFFF", true, false, false},
      {HUDLevelStyle::spectrum, 0.5, "#FFFFFF", true, true, true}}},
};

class DrawDecision : public testing::TestWithParam<DrawRow> {};

TEST_P(DrawDecision, DrawsOnlyWhatChanged) {
  HUDLevelDrawState state;
  for (const DrawStep& step : GetParam().steps) {
    EXPECT_EQ(state.needsDrawing(step.style, step.level, step.colour, step.advance, step.bandsChanged), step.draws);
  }
}

INSTANTIATE_TEST_SUITE_P(HUDLevel, DrawDecision, testing::ValuesIn(kDrawRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
