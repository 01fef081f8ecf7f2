// The lowered output volume and the steps of a fade.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class AttenuatedVolume : public testing::TestWithParam<Row> {};

TEST_P(AttenuatedVolume, Target) {
  EXPECT_EQ(test::call(kolvi_audio_attenuated_volume, GetParam().request.c_str()), GetParam().answer);
}

const Row kVolumeRows[] = {
    {"Half", R"({"originalVolume":0.8,"attenuationPercent":50})", R"({"targetVolume":0.4})"},
    {"None", R"({"originalVolume":0.8,"attenuationPercent":0})", R"({"targetVolume":0.8})"},
    {"Full", R"({"originalVolume":0.8,"attenuationPercent":100})", R"({"targetVolume":0.0})"},
    {"AboveHundredIsFull", R"({"originalVolume":0.8,"attenuationPercent":250})", R"({"targetVolume":0.0})"},
    {"NegativeIsNone", R"({"originalVolume":0.8,"attenuationPercent":-20})", R"({"targetVolume":0.8})"},
    {"VolumeNotClamped", R"({"originalVolume":2,"attenuationPercent":25})", R"({"targetVolume":1.5})"},
    {"FractionalPercentRefused", R"({"originalVolume":0.8,"attenuationPercent":50.5})", std::nullopt},
    {"PercentWrittenAsFractionRefused", R"({"originalVolume":0.8,"attenuationPercent":50.0})", std::nullopt},
    {"PercentBeyondInt64Refused", R"({"originalVolume":0.8,"attenuationPercent":9223372036854775808})", std::nullopt},
    {"VolumeMissingRefused", R"({"attenuationPercent":50})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AudioFade, AttenuatedVolume, testing::ValuesIn(kVolumeRows),
                         [](const auto& info) { return info.param.name; });

class FadeSteps : public testing::TestWithParam<Row> {};

TEST_P(FadeSteps, Steps) {
  EXPECT_EQ(test::call(kolvi_audio_fade_steps, GetParam().request.c_str()), GetParam().answer);
}

const Row kStepRows[] = {
    {"FourStepsDown", R"({"startVolume":1.0,"targetVolume":0.0,"stepCount":4})", R"({"steps":[0.75,0.5,0.25,0.0]})"},
    {"OneStep", R"({"startVolume":1.0,"targetVolume":0.25,"stepCount":1})", R"({"steps":[0.25]})"},
    {"ZeroStepsIsOne", R"({"startVolume":1.0,"targetVolume":0.25,"stepCount":0})", R"({"steps":[0.25]})"},
    {"NegativeStepsIsOne", R"({"startVolume":1.0,"targetVolume":0.25,"stepCount":-5})", R"({"steps":[0.25]})"},
    {"SameVolume", R"({"startVolume":0.5,"targetVolume":0.5,"stepCount":3})", R"({"steps":[0.5,0.5,0.5]})"},
    {"LongerFadeRefused", R"({"startVolume":0,"targetVolume":1,"stepCount":1001})", std::nullopt},
    {"FractionalCountRefused", R"({"startVolume":1,"targetVolume":0,"stepCount":4.0})", std::nullopt},
    {"TargetMissingRefused", R"({"startVolume":1,"stepCount":4})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AudioFade, FadeSteps, testing::ValuesIn(kStepRows),
                         [](const auto& info) { return info.param.name; });

// Rounding of the inner steps never leaves the last one short of its target.
TEST(FadeSteps, LastStepIsExactlyTheTarget) {
  const auto answer = test::call(kolvi_audio_fade_steps, R"({"startVolume":0.9,"targetVolume":0.1,"stepCount":7})");
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->ends_with(",0.1]}")) << *answer;
  const auto longest = test::call(kolvi_audio_fade_steps, R"({"startVolume":0,"targetVolume":0.3,"stepCount":1000})");
  ASSERT_TRUE(longest.has_value());
  EXPECT_TRUE(longest->ends_with(",0.3]}"));
}

}  // namespace
}  // namespace kolvi
