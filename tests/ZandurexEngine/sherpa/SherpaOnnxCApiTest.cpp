// The voice-activity detector of the real sherpa-onnx library, driven through
// our own declarations with the real Silero model. Wrong struct layouts show up
// here as refused configs, ignored settings or segments that do not match the
// audio that went in.
#include "sherpa/SherpaOnnxCApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex::test {

using namespace sherpa;
namespace {

constexpr int32_t kSampleRate = 16000;
constexpr int32_t kWindowSize = 512;
// Seconds between the detector's edges and the audio's own; a segment closes
// up to about 0.1 s after the speech has faded below the loudness threshold.
constexpr double kStartTolerance = 0.1;
constexpr double kEndTolerance = 0.15;

struct Segment {
  int32_t start = 0;
  std::vector<float> samples;

  double startSeconds() const { return static_cast<double>(start) / kSampleRate; }
  double endSeconds() const { return static_cast<double>(start + samples.size()) / kSampleRate; }
  bool operator==(const Segment&) const = default;
};

SherpaOnnxVadModelConfig sileroConfig(const char* model, float minSilenceSeconds) {
  SherpaOnnxVadModelConfig config;
  std::memset(&config, 0, sizeof config);
  config.silero_vad.model = model;
  config.silero_vad.threshold = 0.5f;
  config.silero_vad.min_silence_duration = minSilenceSeconds;
  config.silero_vad.min_speech_duration = 0.25f;
  config.silero_vad.window_size = kWindowSize;
  config.silero_vad.max_speech_duration = 20.0f;
  config.sample_rate = kSampleRate;
  config.num_threads = 1;
  config.provider = "cpu";
  return config;
}

VadHandle makeVad(float minSilenceSeconds) {
  const SherpaOnnxVadModelConfig config = sileroConfig(ZANDUREX_SILERO_VAD_MODEL, minSilenceSeconds);
  return VadHandle(SherpaOnnxCreateVoiceActivityDetector(&config, 30.0f));
}

// Feeds the audio in detector windows, as a capture loop does; the callback
// sees the detector after each window.
template <typename AfterWindow>
void feedWindows(const VadHandle& vad, const std::vector<float>& samples, AfterWindow afterWindow) {
  for (size_t offset = 0; offset < samples.size(); offset += kWindowSize) {
    const size_t n = std::min<size_t>(kWindowSize, samples.size() - offset);
    SherpaOnnxVoiceActivityDetectorAcceptWaveform(vad.get(), samples.data() + offset, static_cast<int32_t>(n));
    afterWindow(offset + n);
  }
}

std::vector<Segment> drain(const VadHandle& vad) {
  std::vector<Segment> segments;
  while (!SherpaOnnxVoiceActivityDetectorEmpty(vad.get())) {
    const SpeechSegmentHandle front(SherpaOnnxVoiceActivityDetectorFront(vad.get()));
    segments.push_back({front->start, std::vector<float>(front->samples, front->samples + front->n)});
    SherpaOnnxVoiceActivityDetectorPop(vad.get());
  }
  return segments;
}

std::vector<Segment> detect(const VadHandle& vad, const std::vector<float>& samples) {
  feedWindows(vad, samples, [](size_t) {});
  SherpaOnnxVoiceActivityDetectorFlush(vad.get());
  return drain(vad);
}

// Where the recording is louder than -40 dBFS: the speech as the audio itself
// tells it, with no model involved.
struct Span {
  double start = 0;
  double end = 0;
};

Span loudSpan(const WavFile& wav) {
  const auto loud = [](float sample) { return std::fabs(sample) > 0.01f; };
  const auto first = std::find_if(wav.samples.begin(), wav.samples.end(), loud);
  const auto last = std::find_if(wav.samples.rbegin(), wav.samples.rend(), loud);
  return {static_cast<double>(first - wav.samples.begin()) / wav.sampleRate,
          static_cast<double>(wav.samples.rend() - last) / wav.sampleRate};
}

TEST(SherpaOnnxCApiTest, LibraryIsThePinnedRelease) {
  EXPECT_STREQ(SherpaOnnxGetVersionStr(), "1.13.4");
  EXPECT_STREQ(SherpaOnnxGetVersionStr(), sherpa::kApiVersion);
  EXPECT_STREQ(SherpaOnnxGetGitSha1(), "14280725");
}

TEST(SherpaOnnxCApiTest, MissingModelIsRefused) {
  const std::string missing = speechFixture("no-such-model.onnx");
  const SherpaOnnxVadModelConfig config = sileroConfig(missing.c_str(), 0.25f);
  EXPECT_EQ(VadHandle(SherpaOnnxCreateVoiceActivityDetector(&config, 30.0f)), nullptr);
}

struct VadCase {
  std::string name;
  std::string fixture;
  float minSilenceSeconds;
  size_t segments;
};

void PrintTo(const VadCase& row, std::ostream* out) { *out << row.name; }

class SherpaOnnxVadTest : public testing::TestWithParam<VadCase> {};

TEST_P(SherpaOnnxVadTest, SegmentsMatchTheSpeech) {
  const VadCase& row = GetParam();
  const WavFile wav = readWavFile(speechFixture(row.fixture));
  ASSERT_EQ(wav.sampleRate, kSampleRate);
  const VadHandle vad = makeVad(row.minSilenceSeconds);
  ASSERT_NE(vad, nullptr);

  const std::vector<Segment> segments = detect(vad, wav.samples);

  ASSERT_EQ(segments.size(), row.segments);
  for (size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    SCOPED_TRACE("segment " + std::to_string(i));
    ASSERT_GE(segment.start, 0);
    ASSERT_LE(segment.start + segment.samples.size(), wav.samples.size());
    // The segment carries the very samples that went in at its position.
    EXPECT_TRUE(std::equal(segment.samples.begin(), segment.samples.end(), wav.samples.begin() + segment.start));
    if (i > 0) {
      EXPECT_GT(segment.startSeconds(), segments[i - 1].endSeconds());
    }
  }
  if (segments.empty()) return;
  const Span speech = loudSpan(wav);
  EXPECT_NEAR(segments.front().startSeconds(), speech.start, kStartTolerance);
  EXPECT_NEAR(segments.back().endSeconds(), speech.end, kEndTolerance);
}

// The speech fixture is espeak-ng saying "Hello world. This is a short test of
// the voice activity detector." with 1 s of silence on each side; the pause
// after "world." lasts about 0.3 s.
const VadCase kVadCases[] = {
    {"ShortMinimumSilenceSplitsAtThePause", "speech16k.wav", 0.25f, 2},
    {"LongMinimumSilenceKeepsOneSegment", "speech16k.wav", 0.5f, 1},
    {"SilenceHasNoSegment", "silence16k.wav", 0.25f, 0},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, SherpaOnnxVadTest, testing::ValuesIn(kVadCases),
                         [](const testing::TestParamInfo<VadCase>& info) { return info.param.name; });

TEST(SherpaOnnxCApiTest, DetectedFollowsTheSpeech) {
  const WavFile wav = readWavFile(speechFixture("speech16k.wav"));
  const Span speech = loudSpan(wav);
  const VadHandle vad = makeVad(0.25f);
  ASSERT_NE(vad, nullptr);

  bool detectedBeforeSpeech = false;
  bool detectedDuringSpeech = false;
  feedWindows(vad, wav.samples, [&](size_t fed) {
    const double seconds = static_cast<double>(fed) / kSampleRate;
    const bool detected = SherpaOnnxVoiceActivityDetectorDetected(vad.get()) == 1;
    if (seconds < speech.start) detectedBeforeSpeech |= detected;
    if (seconds > speech.start && seconds < speech.end) detectedDuringSpeech |= detected;
  });

  EXPECT_FALSE(detectedBeforeSpeech);
  EXPECT_TRUE(detectedDuringSpeech);
  // A second of trailing silence has closed the last segment.
  EXPECT_EQ(SherpaOnnxVoiceActivityDetectorDetected(vad.get()), 0);
  EXPECT_EQ(SherpaOnnxVoiceActivityDetectorEmpty(vad.get()), 0);
}

TEST(SherpaOnnxCApiTest, FlushClosesTheOpenSegment) {
  const WavFile wav = readWavFile(speechFixture("speech16k.wav"));
  const VadHandle vad = makeVad(0.25f);
  ASSERT_NE(vad, nullptr);
  // Three seconds in: the middle of the second sentence.
  const std::vector<float> head(wav.samples.begin(), wav.samples.begin() + 94 * kWindowSize);
  feedWindows(vad, head, [](size_t) {});
  ASSERT_EQ(SherpaOnnxVoiceActivityDetectorDetected(vad.get()), 1);

  SherpaOnnxVoiceActivityDetectorFlush(vad.get());

  EXPECT_EQ(SherpaOnnxVoiceActivityDetectorDetected(vad.get()), 0);
  const std::vector<Segment> segments = drain(vad);
  ASSERT_FALSE(segments.empty());
  // The segment runs to the end of the input, less the window still being analysed.
  const size_t end = segments.back().start + segments.back().samples.size();
  EXPECT_LE(end, head.size());
  EXPECT_GE(end, head.size() - kWindowSize);
}

TEST(SherpaOnnxCApiTest, ClearDropsQueuedSegments) {
  const WavFile wav = readWavFile(speechFixture("speech16k.wav"));
  const VadHandle vad = makeVad(0.25f);
  ASSERT_NE(vad, nullptr);
  feedWindows(vad, wav.samples, [](size_t) {});
  ASSERT_EQ(SherpaOnnxVoiceActivityDetectorEmpty(vad.get()), 0);

  SherpaOnnxVoiceActivityDetectorClear(vad.get());

  EXPECT_EQ(SherpaOnnxVoiceActivityDetectorEmpty(vad.get()), 1);
  EXPECT_EQ(SherpaOnnxVoiceActivityDetectorFront(vad.get()), nullptr);
}

TEST(SherpaOnnxCApiTest, ResetStartsANewStream) {
  const WavFile wav = readWavFile(speechFixture("speech16k.wav"));
  const VadHandle vad = makeVad(0.25f);
  ASSERT_NE(vad, nullptr);
  const std::vector<Segment> first = detect(vad, wav.samples);

  SherpaOnnxVoiceActivityDetectorReset(vad.get());
  const std::vector<Segment> second = detect(vad, wav.samples);

  // Sample positions count from the reset, and no model state carries over.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace zandurex::test
