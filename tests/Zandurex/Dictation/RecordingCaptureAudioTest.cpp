#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Dictation/RecordingCapture.h"
#include "Platform/audio/PulseTestSupport.h"
#include "Zandurex/Dictation/DictationTestSupport.h"
#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/AudioSourceLister.h"
#include "audio/DictationMicrophoneCache.h"
#include "audio/PulseAudioSystem.h"
#include "support/DesktopEnvironment.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

double crossingHertz(const std::vector<float>& samples) {
  std::size_t rising = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rising += samples[i - 1] < 0 && samples[i] >= 0;
  return static_cast<double>(rising) * 16000.0 / static_cast<double>(samples.size());
}

// The dictation microphone of the test server is the null sink's monitor:
// what is played into the sink is what the dictation hears.
class RecordingCaptureAudioTest : public testing::Test {
 protected:
  void SetUp() override { ZANDUREX_REQUIRE_AUDIO(); }

  test::JournalCapture journal;
  test::TemporaryFolder files;
  PulseAudioSystem system;
  ManualMainQueue queue;
  DictationMicrophoneCache microphones{system, queue, DictationMicrophoneCache::liveFind(system)};
  AudioSourceLister sources{AudioSourceLister::SystemCalls::live(system)};
  test::RecordingFader fader;
  RecordingCapture capture{queue, fader};
};

TEST_F(RecordingCaptureAudioTest, PlayedToneReachesTheMainThreadAndTheDrainStopsTheMicrophone) {
  const auto tone = test::writeTone(files.path(), "tone", 440, 1.0);
  std::vector<float> heard;
  int firstSounds = 0;
  capture.start(RecordingCapture::makeInputCapture(std::nullopt, sources, microphones),
                std::make_unique<LazyAudioBufferConverter>(), nullptr, 25,
                [&](std::stop_token, std::function<void()> done) {
                  ++firstSounds;
                  done();
                },
                [&](std::vector<float> samples) { heard.insert(heard.end(), samples.begin(), samples.end()); });

  std::thread player([&] {
    EXPECT_EQ(test::runCommand({"paplay", "--latency-msec=50", "--device=testsink", tone.string()}), 0);
  });
  // A second of tone: wait until most of it was handed over.
  const auto loud = [&] { return std::count_if(heard.begin(), heard.end(), [](float s) { return std::abs(s) > 0.1f; }); };
  const bool gotTone = test::drainUntil(queue, [&] { return loud() > 12000; });
  player.join();
  ASSERT_TRUE(gotTone) << "heard " << heard.size() << " samples";

  EXPECT_EQ(firstSounds, 1);
  EXPECT_EQ(fader.fades, std::vector<std::int64_t>{25});
  std::vector<float> toneOnly;
  std::copy_if(heard.begin(), heard.end(), std::back_inserter(toneOnly), [](float s) { return std::abs(s) > 0.0f; });
  EXPECT_NEAR(crossingHertz(toneOnly), 440, 10);

  std::optional<std::chrono::milliseconds> listened;
  capture.stopAndDrain([&](std::chrono::milliseconds value) { listened = value; });
  for (int step = 0; step < 40 && capture.isCapturing(); ++step) queue.advance(50ms);
  ASSERT_TRUE(test::drainUntil(queue, [&] { return listened.has_value(); }));
  EXPECT_GE(*listened, RecordingCapture::grace());
  EXPECT_EQ(fader.restores, 1);
  const auto after = heard.size();
  queue.drain();
  EXPECT_EQ(heard.size(), after);  // nothing arrives after the drain
  for (const auto& line : journal.lines()) EXPECT_FALSE(line.starts_with("захват: читатель отстал")) << line;
}

}  // namespace
}  // namespace zandurex
