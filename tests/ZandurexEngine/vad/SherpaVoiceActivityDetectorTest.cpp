#include "vad/SherpaVoiceActivityDetector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

const SherpaVoiceActivityDetector::Configuration kConfiguration{0.5f, 0.25f, 0.25f, 20.0f, 512};

std::unique_ptr<SherpaVoiceActivityDetector> openDetector() {
  return SherpaVoiceActivityDetector::open(ZANDUREX_SILERO_VAD_MODEL, kConfiguration);
}

TEST(SherpaVoiceActivityDetectorTest, FindsTheSpansOfAWholeRecording) {
  const auto detector = openDetector();
  ASSERT_NE(detector, nullptr);
  const std::vector<float> speech = readWavFile(speechFixture("speech16k.wav")).samples;

  const std::vector<SpeechSpan> spans = detector->spans(speech);

  // "Hello world." and the sentence after the pause.
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_NEAR(spans[0].startSeconds(), 1.0, 0.1);
  EXPECT_LT(spans[0].startSeconds() + spans[0].durationSeconds(), spans[1].startSeconds());
  EXPECT_EQ(detector->spans(speech), spans) << "every call starts a fresh stream";
}

TEST(SherpaVoiceActivityDetectorTest, TrailingPartialWindowIsNotAnalysed) {
  const auto detector = openDetector();
  ASSERT_NE(detector, nullptr);
  const std::vector<float> speech = readWavFile(speechFixture("speech16k.wav")).samples;
  // Three seconds in, in the middle of the second sentence.
  const std::vector<float> whole(speech.begin(), speech.begin() + 94 * 512);
  std::vector<float> withTail = whole;
  withTail.insert(withTail.end(), speech.begin() + 94 * 512, speech.begin() + 94 * 512 + 300);

  EXPECT_EQ(detector->spans(withTail), detector->spans(whole));
}

TEST(SherpaVoiceActivityDetectorTest, LessThanOneWindowStillFlushes) {
  const auto detector = openDetector();
  ASSERT_NE(detector, nullptr);
  EXPECT_TRUE(detector->spans(std::vector<float>(100, 0.3f)).empty());
  EXPECT_TRUE(detector->spans({}).empty());
}

TEST(SherpaVoiceActivityDetectorTest, FileThatIsNoOnnxModelOpensNothing) {
  const TemporaryFolder folder;
  std::ofstream(folder / "model.onnx") << "not a model";
  EXPECT_EQ(SherpaVoiceActivityDetector::open(folder / "model.onnx", kConfiguration), nullptr);
}

}  // namespace
}  // namespace zandurex::test
