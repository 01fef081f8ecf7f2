// The streaming detector over the real Silero model, fed espeak-ng phrases
// separated by pauses in the 4096-sample chunks the live paths use.
#include "vad/StreamingVoiceActivityDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

constexpr std::size_t kChunk = 4096;
constexpr double kEdgeTolerance = 0.1;

struct Stretch {
  std::int64_t start = 0;
  std::int64_t end = 0;
  bool forced = false;  // its end was cut at the maximum length
  double startSeconds() const { return static_cast<double>(start) / 16000; }
  double endSeconds() const { return static_cast<double>(end) / 16000; }
};

std::vector<std::pair<double, double>> trueEdges() {
  std::ifstream in(speechFixture("pauses16k.edges"));
  std::vector<std::pair<double, double>> edges;
  for (double start = 0, end = 0; in >> start >> end;) edges.emplace_back(start, end);
  return edges;
}

VadSettings settings(double padding, double maximum = 14.0) {
  VadSettings made;
  made.threshold = 0.5f;
  made.minimumSpeechSeconds = 0.25;
  made.minimumSilenceSeconds = 0.25;
  made.maximumSpeechSeconds = maximum;
  made.speechPaddingSeconds = padding;
  return made;
}

// Streams the recording and two seconds of silence after it, and pairs the
// events into stretches.
std::vector<Stretch> stretches(const VadSettings& vadSettings, std::vector<VadStreamEvent>* events = nullptr) {
  const auto detector = StreamingVoiceActivityDetector::open(ZANDUREX_SILERO_VAD_MODEL);
  EXPECT_NE(detector, nullptr);
  std::vector<float> samples = readWavFile(speechFixture("pauses16k.wav")).samples;
  samples.resize(samples.size() + 32000, 0.0f);
  VadStreamState state;
  std::vector<Stretch> found;
  for (std::size_t offset = 0; offset < samples.size(); offset += kChunk) {
    const std::size_t n = std::min(kChunk, samples.size() - offset);
    const VadStreamResult result = detector->processStreamingChunk(
        std::span(samples).subspan(offset, n), state, vadSettings, true, 2);
    state = result.state;
    if (!result.event) continue;
    if (events != nullptr) events->push_back(*result.event);
    if (result.event->kind == VadStreamEvent::Kind::speechStart) {
      found.push_back({result.event->sampleIndex, -1, false});
    } else {
      EXPECT_FALSE(found.empty());
      if (found.empty()) continue;
      EXPECT_EQ(found.back().end, -1) << "an end follows a start";
      found.back().end = result.event->sampleIndex;
      found.back().forced = result.event->forcedByMaximumSpeech;
    }
  }
  return found;
}

TEST(StreamingVoiceActivityDetectorTest, FindsThePhrasesWithinATenthOfASecond) {
  const auto edges = trueEdges();
  const std::vector<Stretch> found = stretches(settings(0.0));

  ASSERT_EQ(found.size(), edges.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE("phrase " + std::to_string(i));
    EXPECT_NEAR(found[i].startSeconds(), edges[i].first, kEdgeTolerance);
    EXPECT_NEAR(found[i].endSeconds(), edges[i].second, kEdgeTolerance);
    EXPECT_FALSE(found[i].forced);
  }
}

TEST(StreamingVoiceActivityDetectorTest, PaddingWidensEveryStretchAtBothEdges) {
  const std::vector<Stretch> bare = stretches(settings(0.0));
  const std::vector<Stretch> padded = stretches(settings(0.2));
  ASSERT_EQ(padded.size(), bare.size());
  for (std::size_t i = 0; i < bare.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(padded[i].start, bare[i].start - 3200);
    EXPECT_EQ(padded[i].end, bare[i].end + 3200);
  }
}

TEST(StreamingVoiceActivityDetectorTest, PaddingNeverReachesBeforeTheStreamOrThePreviousStretch) {
  // 1.5 s of padding: more than the silence before the first phrase and more
  // than half of each pause between them.
  const std::vector<Stretch> padded = stretches(settings(1.5));
  ASSERT_FALSE(padded.empty());
  EXPECT_EQ(padded.front().start, 0);
  for (std::size_t i = 1; i < padded.size(); ++i) EXPECT_GE(padded[i].start, padded[i - 1].end);
}

TEST(StreamingVoiceActivityDetectorTest, NoStretchIsLongerThanTheMaximum) {
  const std::vector<Stretch> whole = stretches(settings(0.0));
  std::vector<VadStreamEvent> events;
  const std::vector<Stretch> cut = stretches(settings(0.0, 0.4), &events);

  ASSERT_GT(cut.size(), whole.size());
  int forced = 0;
  for (std::size_t i = 0; i < cut.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(cut[i].end - cut[i].start, 6400);
    if (cut[i].forced) {
      ++forced;
      EXPECT_EQ(cut[i].end - cut[i].start, 6400) << "a forced cut falls exactly at the maximum";
      ASSERT_LT(i + 1, cut.size());
      EXPECT_EQ(cut[i + 1].start, cut[i].end) << "speech that goes on starts again at the cut";
    }
  }
  EXPECT_GT(forced, 0);
  // The cut stretches cover what the uncut ones cover; past the maximum the
  // detector also favours ending at a shorter dip, which may move an end.
  EXPECT_EQ(cut.front().start, whole.front().start);
  EXPECT_NEAR(cut.back().endSeconds(), whole.back().endSeconds(), kEdgeTolerance);
  for (const VadStreamEvent& event : events) {
    EXPECT_DOUBLE_EQ(*event.seconds, std::round(static_cast<double>(event.sampleIndex) / 160) / 100);
  }
}

TEST(StreamingVoiceActivityDetectorTest, SilenceHasNoEvents) {
  const auto detector = StreamingVoiceActivityDetector::open(ZANDUREX_SILERO_VAD_MODEL);
  ASSERT_NE(detector, nullptr);
  const std::vector<float> silence(kChunk, 0.0f);
  VadStreamState state;
  for (int i = 0; i < 20; ++i) {
    const VadStreamResult result = detector->processStreamingChunk(silence, state, settings(0.1), false, 2);
    state = result.state;
    EXPECT_FALSE(result.event.has_value());
    EXPECT_FALSE(result.speaking);
  }
}

TEST(StreamingVoiceActivityDetectorTest, FileThatIsNoOnnxModelOpensNoDetector) {
  const TemporaryFolder folder;
  std::ofstream(folder / "silero.onnx") << "<html></html>";
  EXPECT_EQ(StreamingVoiceActivityDetector::open(folder / "silero.onnx"), nullptr);
  EXPECT_EQ(StreamingVoiceActivityDetector::open(folder / "missing.onnx"), nullptr);
}

}  // namespace
}  // namespace zandurex::test
