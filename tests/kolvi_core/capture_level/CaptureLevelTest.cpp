// The level meter, the capture-tail decision, the quiet-microphone verdict and
// the published constants of capture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

// ---- level meter ----

struct LevelRow {
  std::string name;
  std::string request;
  double level;
  double minimum;
  double maximum;
};

void PrintTo(const LevelRow& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class AudioLevel : public testing::TestWithParam<LevelRow> {};

TEST_P(AudioLevel, Smoothed) {
  const auto answer = test::call(kolvi_audio_level, GetParam().request.c_str());
  ASSERT_TRUE(answer.has_value());
  const auto parsed = json::parse(*answer);
  EXPECT_NEAR(parsed["level"].get<double>(), GetParam().level, 1e-12);
  EXPECT_EQ(parsed["minimumDecibels"], GetParam().minimum);
  EXPECT_EQ(parsed["maximumDecibels"], GetParam().maximum);
  EXPECT_TRUE(parsed["level"].is_number_float() && parsed["minimumDecibels"].is_number_float());
}

const LevelRow kLevelRows[] = {
    {"SilenceStaysAtZero", R"({"rms":0,"smoothed":0})", 0.0, -60, 0},
    {"AttackFromZero", R"({"rms":1,"smoothed":0})", 0.6, -60, 0},
    {"AttackAgain", R"({"rms":1,"smoothed":0.6})", 0.84, -60, 0},
    {"ReleaseFromFull", R"({"rms":0.001,"smoothed":1})", 0.85, -60, 0},
    {"EqualTargetKeepsLevel", R"({"rms":0.1,"smoothed":0.6666666666666667})", 0.6666666666666667, -60, 0},
    {"RmsAboveOneClamped", R"({"rms":4,"smoothed":0.5})", 0.8, -60, 0},
    {"NegativeRmsIsSilence", R"({"rms":-1,"smoothed":0.5})", 0.425, -60, 0},
    {"RmsStringReadsAsZero", R"({"rms":"1","smoothed":0.5})", 0.425, -60, 0},
    {"SmoothedNotClamped", R"({"rms":1,"smoothed":2})", 1.85, -60, 0},
    {"OwnRange", R"({"rms":0.01,"smoothed":0,"minimumDecibels":-50,"maximumDecibels":-10})", 0.15, -50, -10},
    {"EmptyRangeFallsBack", R"({"rms":0.01,"smoothed":0,"minimumDecibels":-40,"maximumDecibels":-40})", 0.2, -60, 0},
    {"HalfRangeFallsBack", R"({"rms":0.01,"smoothed":0,"minimumDecibels":-50})", 0.2, -60, 0},
    {"EmptyObject", R"({})", 0.0, -60, 0},
};

INSTANTIATE_TEST_SUITE_P(CaptureLevel, AudioLevel, testing::ValuesIn(kLevelRows),
                         [](const auto& info) { return info.param.name; });

TEST(AudioLevel, OnlyANonObjectIsRefused) {
  EXPECT_EQ(test::call(kolvi_audio_level, "[]"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_audio_level, R"({"rms":1e400})"), std::nullopt);  // not JSON a double can hold
}

// ---- capture tail and quiet microphone ----

json repeat(const json& value, int count) { return json(std::vector<json>(static_cast<std::size_t>(count), value)); }

json concat(std::initializer_list<json> parts) {
  json all = json::array();
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct ListRow {
  std::string name;
  json frames;
  std::string answer;
};

void PrintTo(const ListRow& row, std::ostream* out) { *out << row.name << ": " << row.frames.dump(); }

class CaptureTail : public testing::TestWithParam<ListRow> {};

TEST_P(CaptureTail, Speaking) {
  const auto request = json{{"frames", GetParam().frames}}.dump();
  EXPECT_EQ(test::call(kolvi_capture_tail_is_speaking, request.c_str()), GetParam().answer);
}

const ListRow kTailRows[] = {
    {"TwentyFourFramesTooFew", concat({repeat(-70, 14), repeat(-20, 10)}), R"({"speaking":false})"},
    {"TwentyFiveFramesJudged", concat({repeat(-70, 15), repeat(-20, 10)}), R"({"speaking":true})"},
    {"SkippedEntriesCountAsFrames", concat({repeat(-70, 10), repeat(nullptr, 5), repeat(-20, 10)}), R"({"speaking":true})"},
    {"SkippedEntriesStillTooFew", concat({repeat(-70, 10), repeat(nullptr, 4), repeat(-20, 10)}), R"({"speaking":false})"},
    {"NoContrast", repeat(-30, 25), R"({"speaking":false})"},
    {"SpeechAtTheEnd", concat({repeat(-70, 20), repeat(-20, 10)}), R"({"speaking":true})"},
    {"SilenceAfterSpeech", concat({repeat(-70, 20), repeat(-20, 10), repeat(-70, 10)}), R"({"speaking":false})"},
    {"SpreadExactlyTwelve", concat({repeat(-50, 20), repeat(-38, 10)}), R"({"speaking":true})"},
    {"SpreadJustBelowTwelve", concat({repeat(-50, 20), repeat(-38.1, 10)}), R"({"speaking":false})"},
    {"RecentFramesAtThreshold", concat({repeat(-70, 20), repeat(-20, 10), repeat(-45, 10)}), R"({"speaking":false})"},
    {"RecentFramesAboveThreshold", concat({repeat(-70, 20), repeat(-20, 10), repeat(-44.9, 10)}), R"({"speaking":true})"},
    {"RecentFramesNotNumbers", concat({repeat(-70, 20), repeat(-20, 10), repeat("-inf", 10)}), R"({"speaking":false})"},
    {"NothingFinite", repeat("nan", 30), R"({"speaking":false})"},
};

INSTANTIATE_TEST_SUITE_P(CaptureLevel, CaptureTail, testing::ValuesIn(kTailRows),
                         [](const auto& info) { return info.param.name; });

class QuietMic : public testing::TestWithParam<ListRow> {};

TEST_P(QuietMic, Verdict) {
  const auto request = json{{"frameDecibels", GetParam().frames}}.dump();
  EXPECT_EQ(test::call(kolvi_quiet_mic_check, request.c_str()), GetParam().answer);
}

const ListRow kQuietRows[] = {
    {"NoFrames", json::array(), R"({"loudnessDecibels":null,"quiet":false})"},
    {"NoFiniteFrames", json::array({"-inf", nullptr}), R"({"loudnessDecibels":null,"quiet":false})"},
    {"QuietMicrophone", repeat(-50, 100), R"({"loudnessDecibels":-50.0,"quiet":true})"},
    {"AtThresholdIsNotQuiet", json::array({-42}), R"({"loudnessDecibels":-42.0,"quiet":false})"},
    {"InterpolatedLoudEnough", json::array({-40, "+inf", -60}), R"({"loudnessDecibels":-41.0,"quiet":false})"},
    {"InterpolatedQuiet", json::array({-43, -60}), R"({"loudnessDecibels":-43.85,"quiet":true})"},
};

INSTANTIATE_TEST_SUITE_P(CaptureLevel, QuietMic, testing::ValuesIn(kQuietRows),
                         [](const auto& info) { return info.param.name; });

TEST(CaptureLists, MissingOrNonArrayListRefused) {
  for (const char* request : {R"({})", R"({"frames":{}})", R"({"frames":null})", R"([])"}) {
    EXPECT_EQ(test::call(kolvi_capture_tail_is_speaking, request), std::nullopt) << request;
  }
  for (const char* request : {R"({})", R"({"frameDecibels":"-50"})"}) {
    EXPECT_EQ(test::call(kolvi_quiet_mic_check, request), std::nullopt) << request;
  }
}

// ---- constants ----

TEST(CaptureConstants, Tables) {
  EXPECT_EQ(test::call_constant(kolvi_audio_level_constants),
            R"({"attack":0.6,"defaultMaximumDecibels":0.0,"defaultMinimumDecibels":-60.0,"release":0.15})");
  EXPECT_EQ(test::call_constant(kolvi_capture_tail_constants),
            R"({"extraMaxSeconds":0.8,"frameSeconds":0.02,"graceSeconds":0.4,"minContrastDecibels":12.0,)"
            R"("silenceSeconds":0.2})");
  EXPECT_EQ(test::call_constant(kolvi_quiet_mic_constants),
            R"({"frameSeconds":0.02,"thresholdDecibels":-42.0,"windowSeconds":1.5})");
}

TEST(CaptureConstants, InputGain) {
  EXPECT_EQ(test::call_constant(kolvi_input_gain),
            R"({"activeOverNoise":31.6228,"decibels":3.0,"floorDBFS":-45.0,"frameDivisor":20,"noisePercentile":10})");
}

}  // namespace
}  // namespace kolvi
